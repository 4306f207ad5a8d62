// A small reader of DWARF version 1 for the tests: the assembly text is
// assembled, the debugging sections are taken from the object file, and
// the entries of ".debug" are decoded into tags and attributes.  It also
// lists the local labels that the text refers to but never defines.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace output_test {

struct dwarf_attr {
  unsigned code = 0;
  uint32_t offset = 0;        // of the value in ".debug"
  uint32_t value = 0;         // address, reference, data2 and data4 forms
  std::vector<uint8_t> block; // block2 and block4 forms
  std::string text;           // string form
};

struct dwarf_entry {
  uint32_t offset = 0;
  uint32_t length = 0;
  unsigned tag = 0; // meaningless for a null entry (length below 8)
  std::vector<dwarf_attr> attrs;

  bool null() const { return length < 8; }
  const dwarf_attr *find(unsigned code) const;
  bool has(unsigned code) const { return find(code) != nullptr; }
  uint32_t value(unsigned code) const; // 0xdeadbeef when absent
  std::string text(unsigned code) const;
  std::vector<uint8_t> block(unsigned code) const;
  // The attribute codes in order.
  std::vector<unsigned> codes() const;
};

// A symbol of the object's symbol table.
struct elf_symbol {
  std::string name;
  std::string section; // "" for undefined and absolute symbols
  uint32_t value = 0;
  uint32_t size = 0;
  unsigned type = 0; // 2 for functions, 3 for sections
};

struct dwarf_object {
  std::string errors; // the assembler's or the reader's complaints; "" when read
  bool big_endian = true;
  // The bytes of each section, with the 32-bit relocations of the object
  // applied: a word relocated against a symbol holds the symbol's offset in
  // its section plus the addend, as a link placing every section at 0 would
  // give.
  std::map<std::string, std::vector<uint8_t>> sections;
  // For each relocated word (section, offset): the section its value lies in.
  std::map<std::pair<std::string, uint32_t>, std::string> relocated;
  std::vector<elf_symbol> symbols;
  std::vector<dwarf_entry> entries; // of ".debug", in order

  bool has_section(const std::string &name) const { return sections.count(name) != 0; }
  uint32_t word(const std::string &section, uint32_t offset) const;
  unsigned half(const std::string &section, uint32_t offset) const;
  // The NUL-terminated strings of a section from an offset.
  std::vector<std::string> strings(const std::string &section, uint32_t offset = 0) const;

  const dwarf_entry *at(uint32_t offset) const;
  // The members of the sibling chain that begins right after the entry (its
  // children), the closing null entry left out; empty when the entry's
  // sibling follows it directly.
  std::vector<const dwarf_entry *> children(const dwarf_entry &e) const;
  // The first entry of a tag with the given name (or any name when empty).
  const dwarf_entry *find(unsigned tag, const std::string &name = "") const;
  // Every sibling reference lands on an entry or on the end of the section,
  // and every chain ends in a null entry; "" when so.
  std::string check_chains() const;
  // Every reference (a reference attribute, or the reference that ends a
  // modified user type) lands on an entry; every subroutine's low and high
  // pc lie within one function of the text, a function's low pc at its
  // start, and every lexical block and inlined subroutine within the
  // subroutine it belongs to; "" when so.
  std::string check_references_and_ranges() const;
};

// Assembles the text (options as for the fixture's assemble) and reads it.
dwarf_object read_dwarf(const std::string &text, const std::string &options = "-EB");

// Reads an assembled object file.
dwarf_object read_dwarf_object(const std::string &path);

// The ".L" labels used as operands in the text that it never defines.
std::set<std::string> undefined_local_labels(const std::string &text);

} // namespace output_test
