/*
 * Turns an ELF32 object into sections, symbols and decoded ".debug" entries, then answers queries
 * about them and checks them. read_dwarf and read_dwarf_object load the bytes, read_elf splits
 * them up and applies the relocations, and decode_entries runs after that, since it copies
 * addresses and references out of the patched bytes. These steps report failure through a string
 * that is empty on success, and it ends up in the object's errors. The queries and checks work on
 * the decoded entries and follow sibling offsets from one to the next.
 */
#include "dwarf-reader.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace output_test {

const dwarf_attr *dwarf_entry::find(unsigned code) const {
  for (const dwarf_attr &a : attrs)
    if (a.code == code)
      return &a;
  return nullptr;
}

// The value for an absent attribute matches no entry offset in a section of ordinary size, so a
// chain walk that passes it to at() gets null and stops.
uint32_t dwarf_entry::value(unsigned code) const {
  const dwarf_attr *a = find(code);
  return a ? a->value : 0xdeadbeefu;
}

std::string dwarf_entry::text(unsigned code) const {
  const dwarf_attr *a = find(code);
  return a ? a->text : "<none>";
}

std::vector<uint8_t> dwarf_entry::block(unsigned code) const {
  const dwarf_attr *a = find(code);
  return a ? a->block : std::vector<uint8_t>{};
}

std::vector<unsigned> dwarf_entry::codes() const {
  std::vector<unsigned> v;
  for (const dwarf_attr &a : attrs)
    v.push_back(a.code);
  return v;
}

namespace {

// Assembles up to four bytes in the object's byte order; the bytes 12 34 give 0x1234 when big and
// 0x3412 when little. Bytes past the end count as zero, so a short vector yields a number and no
// error.
uint32_t get(const std::vector<uint8_t> &b, size_t at, int size, bool big) {
  uint32_t v = 0;
  for (int i = 0; i < size; i++) {
    uint32_t byte = at + i < b.size() ? b[at + i] : 0;
    v |= big ? byte << (8 * (size - 1 - i)) : byte << (8 * i);
  }
  return v;
}

bool read_file(const std::string &name, std::vector<uint8_t> *out) {
  FILE *f = std::fopen(name.c_str(), "rb");
  if (!f)
    return false;
  int c;
  while ((c = std::getc(f)) != EOF)
    out->push_back(static_cast<uint8_t>(c));
  std::fclose(f);
  return true;
}

// The sections of an ELF32 object by name.
std::string read_elf(const std::vector<uint8_t> &file, dwarf_object *obj) {
  // 52 bytes is the whole ELF32 header, so the fields read below, up to offset 51, are present.
  // Byte 4 is the class, 1 for 32-bit.
  if (file.size() < 52 || file[0] != 0x7f || file[1] != 'E' || file[4] != 1)
    return "not an ELF32 object";
  bool big = file[5] == 2;
  obj->big_endian = big;
  uint32_t shoff = get(file, 32, 4, big);
  unsigned shentsize = get(file, 46, 2, big), shnum = get(file, 48, 2, big),
           shstrndx = get(file, 50, 2, big);
  // Reads one word of section header i. The fields used are 0 name, 4 type, 16 file offset, 20
  // size, 24 link and 28 info.
  auto header = [&](unsigned i, unsigned field) {
    return get(file, shoff + i * shentsize + field, 4, big);
  };
  // The sum is done in 64 bits so that large header values can't wrap round and pass the test.
  if (shoff + uint64_t(shnum) * shentsize > file.size() || shstrndx >= shnum)
    return "a bad section header table";
  uint32_t names = header(shstrndx, 16);
  std::vector<std::string> section_names(shnum);
  // Section 0 is the reserved null section of ELF, so the loops start at 1.
  for (unsigned i = 1; i < shnum; i++) {
    uint32_t type = header(i, 4), offset = header(i, 16), size = header(i, 20);
    if (names + uint64_t(header(i, 0)) >= file.size() ||
        (type != 8 && uint64_t(offset) + size > file.size()))
      return "a section lies outside the file";
    section_names[i] = reinterpret_cast<const char *>(&file[names + header(i, 0)]);
    std::vector<uint8_t> bytes;
    if (type != 8) // SHT_NOBITS holds no bytes
      bytes.assign(file.begin() + offset, file.begin() + offset + size);
    // The map is keyed by name, so of two sections with the same name the later one stays.
    obj->sections[section_names[i]] = bytes;
  }

  // The symbol table (SHT_SYMTAB, 2) and its strings.
  for (unsigned i = 1; i < shnum; i++) {
    if (header(i, 4) != 2)
      continue;
    const std::vector<uint8_t> &syms = obj->sections[section_names[i]];
    // The link field of a symbol table names the section that holds its strings.
    const std::vector<uint8_t> &strs = obj->sections[section_names[header(i, 24)]];
    for (size_t at = 0; at + 16 <= syms.size(); at += 16) {
      elf_symbol sym;
      uint32_t name = get(syms, at, 4, big);
      for (size_t c = name; c < strs.size() && strs[c]; c++)
        sym.name += static_cast<char>(strs[c]);
      sym.value = get(syms, at + 4, 4, big);
      sym.size = get(syms, at + 8, 4, big);
      sym.type = syms[at + 12] & 0xf;
      unsigned shndx = get(syms, at + 14, 2, big);
      // Index 0 means undefined, and reserved indices such as the one for absolute symbols lie
      // above the section count; both leave the section name empty.
      if (shndx > 0 && shndx < shnum)
        sym.section = section_names[shndx];
      // Section symbols usually carry no name of their own, so they take that of their section.
      if (sym.type == 3)
        sym.name = sym.section;
      // Symbol 0 is kept as well, so that the index in a relocation can be used on this vector
      // directly.
      obj->symbols.push_back(sym);
    }
  }

  // The relocations (SHT_REL, 9) of 32-bit words (R_MIPS_32, 2): the addend
  // is in place, the symbol's value is added to it.
  for (unsigned i = 1; i < shnum; i++) {
    // This is a loop of its own because a relocation section may come before the symbol table, and
    // the symbols must all be loaded first.
    if (header(i, 4) != 9)
      continue;
    unsigned target = header(i, 28);
    if (target == 0 || target >= shnum)
      return "a relocation section for no section";
    const std::vector<uint8_t> &rels = obj->sections[section_names[i]];
    std::vector<uint8_t> &bytes = obj->sections[section_names[target]];
    for (size_t at = 0; at + 8 <= rels.size(); at += 8) {
      uint32_t offset = get(rels, at, 4, big), info = get(rels, at + 4, 4, big);
      // The low byte of info is the type and the upper 24 bits are the symbol index: 0x502 is type
      // 2 against symbol 5.
      if ((info & 0xff) != 2)
        continue;
      uint32_t index = info >> 8;
      if (index >= obj->symbols.size() || uint64_t(offset) + 4 > bytes.size())
        return "a bad relocation in " + section_names[i];
      const elf_symbol &sym = obj->symbols[index];
      uint32_t v = get(bytes, offset, 4, big) + sym.value;
      for (int k = 0; k < 4; k++)
        bytes[offset + k] = static_cast<uint8_t>(big ? v >> (24 - 8 * k) : v >> (8 * k));
      obj->relocated[{section_names[target], offset}] = sym.section;
    }
  }
  return "";
}

std::string decode_entries(dwarf_object *obj) {
  auto it = obj->sections.find(".debug");
  // An object without debugging entries is no error; entries just stays empty.
  if (it == obj->sections.end())
    return "";
  const std::vector<uint8_t> &b = it->second;
  bool big = obj->big_endian;
  uint32_t at = 0;
  while (at < b.size()) {
    dwarf_entry e;
    e.offset = at;
    e.length = get(b, at, 4, big);
    // The length counts its own four bytes, so a smaller one could not move the loop past the
    // entry.
    if (e.length < 4 || at + e.length > b.size())
      return "a bad entry length at offset " + std::to_string(at);
    // Lengths 4 to 7 leave no room for a tag and attributes: these are null entries, kept with tag
    // 0 and no attributes.
    if (e.length >= 8) {
      e.tag = get(b, at + 4, 2, big);
      uint32_t p = at + 6, end = at + e.length;
      while (p < end) {
        dwarf_attr a;
        a.code = get(b, p, 2, big);
        p += 2;
        a.offset = p;
        // The low four bits of an attribute code give the form of its value, so 0x0012 is a
        // reference (2), 0x0038 a string (8) and 0x0023 a block with a two-byte length (3).
        switch (a.code & 0xf) {
        case 1:
        case 2:
        case 6:
          a.value = get(b, p, 4, big);
          p += 4;
          break;
        case 5:
          a.value = get(b, p, 2, big);
          p += 2;
          break;
        case 3:
        case 4: {
          int width = (a.code & 0xf) == 3 ? 2 : 4;
          uint32_t len = get(b, p, width, big);
          p += width;
          a.block.assign(b.begin() + p, b.begin() + p + len);
          a.value = len;
          p += len;
          break;
        }
        case 8:
          while (p < end && b[p])
            a.text += static_cast<char>(b[p++]);
          // Steps over the NUL. If the string ran to the end of the entry without one, p is now
          // end + 1 and the test after the loop reports it.
          p++;
          break;
        default:
          return "an unknown form in attribute " + std::to_string(a.code);
        }
        e.attrs.push_back(a);
      }
      if (p != end)
        return "attributes overrun the entry at offset " + std::to_string(at);
    }
    obj->entries.push_back(e);
    at += e.length;
  }
  return "";
}

} // namespace

uint32_t dwarf_object::word(const std::string &section, uint32_t offset) const {
  return get(sections.at(section), offset, 4, big_endian);
}

unsigned dwarf_object::half(const std::string &section, uint32_t offset) const {
  return get(sections.at(section), offset, 2, big_endian);
}

// A string is added when its NUL is met, so an unterminated tail is dropped, and each zero byte
// following another adds an empty string.
std::vector<std::string> dwarf_object::strings(const std::string &section, uint32_t offset) const {
  std::vector<std::string> v;
  const std::vector<uint8_t> &b = sections.at(section);
  std::string s;
  for (size_t i = offset; i < b.size(); i++) {
    if (b[i]) {
      s += static_cast<char>(b[i]);
    } else {
      v.push_back(s);
      s.clear();
    }
  }
  return v;
}

// Matches the start of an entry exactly; the checks depend on this to notice an offset that lands
// in the middle of one.
const dwarf_entry *dwarf_object::at(uint32_t offset) const {
  for (const dwarf_entry &e : entries)
    if (e.offset == offset)
      return &e;
  return nullptr;
}

// Starts at the entry that follows e and hops by sibling offsets until a null entry or e's own
// sibling. If the sibling is the next entry, the first test fails and the list is empty. The
// pointers lead into entries and last as long as that vector is unchanged.
std::vector<const dwarf_entry *> dwarf_object::children(const dwarf_entry &e) const {
  std::vector<const dwarf_entry *> v;
  uint32_t end = e.value(0x0012);
  const dwarf_entry *c = at(e.offset + e.length);
  while (c && c->offset < end && !c->null()) {
    v.push_back(c);
    c = at(c->value(0x0012));
  }
  return v;
}

const dwarf_entry *dwarf_object::find(unsigned tag, const std::string &name) const {
  for (const dwarf_entry &e : entries)
    if (!e.null() && e.tag == tag && (name.empty() || e.text(0x0038) == name))
      return &e;
  return nullptr;
}

std::string dwarf_object::check_chains() const {
  uint32_t size = has_section(".debug") ? static_cast<uint32_t>(sections.at(".debug").size()) : 0;
  for (const dwarf_entry &e : entries) {
    if (e.null())
      continue;
    if (e.attrs.empty() || e.attrs[0].code != 0x0012)
      return "the entry at " + std::to_string(e.offset) + " does not begin with its sibling";
    uint32_t s = e.attrs[0].value;
    // The last entry has nothing after it, so the section's size is a valid sibling too.
    if (s != size && !at(s))
      return "the sibling of the entry at " + std::to_string(e.offset) + " lands inside an entry";
    if (s <= e.offset)
      return "the sibling of the entry at " + std::to_string(e.offset) + " points backwards";
    // A chain of children ends in a null entry just before the sibling.
    if (s != e.offset + e.length) {
      const dwarf_entry *c = at(e.offset + e.length);
      while (c && !c->null())
        c = at(c->value(0x0012));
      if (!c)
        return "the children of the entry at " + std::to_string(e.offset) + " have no end";
      // The compile unit (tag 0x11) may have padding after its closing null entry, hence the
      // exception when its sibling is the end of the section.
      if (c->offset + c->length != s && !(e.tag == 0x11 && s == size))
        return "the children of the entry at " + std::to_string(e.offset) +
               " do not end at its sibling";
    }
  }
  return "";
}

std::string dwarf_object::check_references_and_ranges() const {
  auto where = [](const dwarf_entry &e) { return "the entry at " + std::to_string(e.offset); };
  for (const dwarf_entry &e : entries) {
    for (const dwarf_attr &a : e.attrs) {
      uint32_t ref = 0;
      // Sibling references are left to check_chains.
      if ((a.code & 0xf) == 2 && a.code != 0x0012)
        ref = a.value;
      else if (a.code == 0x0083 && a.block.size() >= 4) // modified user type
        ref = get(a.block, a.block.size() - 4, 4, big_endian);
      else
        continue;
      if (!at(ref))
        return where(e) + " refers to " + std::to_string(ref) + ", which is no entry";
    }
  }

  struct range {
    uint32_t low, high;
  };
  // Fetches a pc and tells whether its word was relocated against a symbol in ".text"; a plain
  // number fails even if it looks like a good address.
  auto text_address = [&](const dwarf_entry &e, unsigned code, uint32_t *v) {
    const dwarf_attr *a = e.find(code);
    if (!a)
      return false;
    auto r = relocated.find({".debug", a->offset});
    *v = a->value;
    return r != relocated.end() && r->second == ".text";
  };
  // Open entries whose children follow them: (sibling offset, range or none).
  std::vector<std::pair<uint32_t, const dwarf_entry *>> open;
  std::vector<range> ranges;
  for (const dwarf_entry &e : entries) {
    // One entry may close several parents at once, so this loops. ranges is popped just for
    // parents that pushed a range, which keeps the two stacks in step. Null entries get here too,
    // before they are skipped.
    while (!open.empty() && open.back().first <= e.offset) {
      if (open.back().second)
        ranges.pop_back();
      open.pop_back();
    }
    if (e.null())
      continue;
    bool subroutine = e.tag == 0x0006 || e.tag == 0x0014;
    bool block = e.tag == 0x000b || e.tag == 0x001d;
    const dwarf_entry *with_range = nullptr;
    range r{0, 0};
    if ((subroutine || block) && e.has(0x0111)) {
      if (!text_address(e, 0x0111, &r.low) || !text_address(e, 0x0121, &r.high))
        return where(e) + " has a pc that is not a text address";
      if (r.low > r.high)
        return where(e) + " ends before it begins";
      if (subroutine) {
        bool found = false;
        // Several symbols may share the start address; one whose size covers the high pc is
        // enough.
        for (const elf_symbol &s : symbols)
          if (s.type == 2 && s.section == ".text" && s.value == r.low)
            found = found || r.high <= s.value + s.size;
        if (!found)
          return where(e) + " (" + e.text(0x0038) +
                 ") does not begin at a function or ends past it";
      } else if (ranges.empty() || r.low < ranges.back().low || r.high > ranges.back().high) {
        return where(e) + " (a block) lies outside the subroutine it belongs to";
      }
      with_range = &e;
    }
    uint32_t sibling = e.value(0x0012);
    // An entry whose sibling follows it directly has no children, so its range need not be kept.
    if (sibling != e.offset + e.length) {
      open.push_back({sibling, with_range});
      if (with_range)
        ranges.push_back(r);
    }
  }
  return "";
}

dwarf_object read_dwarf_object(const std::string &path) {
  dwarf_object obj;
  std::vector<uint8_t> file;
  if (!read_file(path, &file)) {
    obj.errors = "cannot read " + path;
    return obj;
  }
  obj.errors = read_elf(file, &obj);
  if (obj.errors.empty())
    obj.errors = decode_entries(&obj);
  return obj;
}

dwarf_object read_dwarf(const std::string &text, const std::string &options) {
  dwarf_object obj;
  char src[] = "/tmp/zol-dwarf-XXXXXX.s";
  // The 2 is the length of the ".s" suffix, which stays while the X's are replaced.
  int fd = mkstemps(src, 2);
  if (fd < 0) {
    obj.errors = "cannot create a temporary file";
    return obj;
  }
  FILE *f = fdopen(fd, "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::string base(src, std::strlen(src) - 2);
  std::string o = base + ".o", log = base + ".log";
  std::string cmd =
      "mips-linux-gnu-as -32 -mips2 " + options + " -o " + o + " " + src + " 2>" + log;
  int status = std::system(cmd.c_str());
  std::vector<uint8_t> messages, file;
  read_file(log, &messages);
  if (status != 0 || !read_file(o, &file))
    obj.errors = "the assembler failed: " + std::string(messages.begin(), messages.end());
  // The temporary files go before the first return below, so a failed assembly leaves none behind.
  std::remove(src);
  std::remove(o.c_str());
  std::remove(log.c_str());
  if (!obj.errors.empty())
    return obj;
  obj.errors = read_elf(file, &obj);
  if (obj.errors.empty())
    obj.errors = decode_entries(&obj);
  return obj;
}

std::set<std::string> undefined_local_labels(const std::string &text) {
  std::set<std::string> defined, used;
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    if (eol == std::string::npos)
      eol = text.size();
    std::string line = text.substr(at, eol - at);
    at = eol + 1;
    if (!line.empty() && line[0] != '\t' && line.back() == ':') {
      defined.insert(line.substr(0, line.size() - 1));
      continue;
    }
    // The tab, ".set" and second tab take six characters. "\t.set\t.L_T5,.L_D7" defines .L_T5 and
    // leaves .L_D7 to be scanned as a use. Without a comma, npos + 1 is 0 and the whole line is
    // kept.
    if (line.rfind("\t.set\t", 0) == 0) {
      size_t comma = line.find(',');
      defined.insert(line.substr(6, comma - 6));
      line = line.substr(comma + 1);
    } else if (line.rfind("\t.4byte\t", 0) != 0 && line.rfind("\t.2byte\t", 0) != 0) {
      continue;
    }
    // Comments are cut off so that a label named in one doesn't count as used.
    size_t hash = line.find('#');
    if (hash != std::string::npos)
      line = line.substr(0, hash);
    // A label runs over letters, digits and underscores, so ".L_F0-.L_sfnames_b" yields both of
    // its labels.
    for (size_t p = line.find(".L"); p != std::string::npos; p = line.find(".L", p + 1)) {
      size_t q = p + 2;
      while (q < line.size() &&
             (std::isalnum(static_cast<unsigned char>(line[q])) || line[q] == '_'))
        q++;
      used.insert(line.substr(p, q - p));
      p = q - 1;
    }
  }
  std::set<std::string> missing;
  for (const std::string &u : used)
    if (!defined.count(u))
      missing.insert(u);
  return missing;
}

} // namespace output_test
