// The target's framing of the assembly file: the header and its options
// comment, the ".file" lines, the function text kept in an unnamed
// temporary file under -mgpOPT and appended at the end of the file, the
// ".extern" lines, and floating constants as hexadecimal words.
#include "target/mips-asm-file.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Builds the frame around the assembly text of one translation unit. target_asm_file_start writes
// the first ".file" line and the options comment and chooses where function text goes;
// target_asm_file_end writes the ".extern" lines and then copies any held-back text after them.
// Between the two, target_output_external collects the objects to be named in a linked list. Under
// mask_gpopt the text waits in a temporary file, so the ".extern" lines, whose sizes are known at
// the end, still come before it. All of this state is file-wide and is cleared by the registered
// reset.
FILE *asm_out_text_file;
FILE *asm_out_data_file;
int32_t num_source_filenames;
const char *current_function_file;

namespace {

// One external object for the ".extern" lines.
struct extern_entry {
  extern_entry *next;
  // The caller's pointer is stored, not a copy, so the string must live until target_asm_file_end
  // reads it.
  const char *name;
  int32_t size;
};

extern_entry *extern_head;
bool first_filename = true;
// Owned here and allocated with xmalloc. The file is unlinked as soon as it is open, so the name
// serves error messages from then on.
char *temp_filename;

void reset_asm_file_state() {
  asm_out_text_file = nullptr;
  asm_out_data_file = nullptr;
  num_source_filenames = 0;
  current_function_file = nullptr;
  // The head moves on before the node is freed, so the list does not point at freed memory.
  while (extern_entry *p = extern_head) {
    extern_head = p->next;
    std::free(p);
  }
  first_filename = true;
  std::free(temp_filename);
  temp_filename = nullptr;
}
state_reset_registration reset_asm_file(state_scope::translation_unit, reset_asm_file_state,
                                        "mips-asm-file");

bool gpopt() {
  return (target_flags & mask_gpopt) != 0;
}

// The column of the options comment; the first item always wraps.
struct comment_writer {
  FILE *stream;
  // Larger than the line limit, so the first item starts a new comment line whatever its length.
  int column = 32767;
  void item(const char *prefix, const char *text) {
    int n = static_cast<int>(std::strlen(prefix) + std::strlen(text));
    // The extra 1 is the blank before the item. At column 70 an item of 8 characters fits (79),
    // and one of 9 wraps.
    if (column + n + 1 > 79) {
      std::fputs("\n #", stream);
      column = 2;
    }
    std::fputc(' ', stream);
    std::fputs(prefix, stream);
    // Control characters would end the comment line and let the rest of an
    // argument be read as assembler text.
    output_escaped_text(stream, text);
    column += n + 1;
  }
};

} // namespace

void print_options(FILE *stream) {
  if (target_flags & mask_debug)
    return;
  std::fprintf(stream, "\n # %s %s", language_string, version_string);
  std::fprintf(stream, " %s %s", "[QV 1.1, RX 40]", "TESK MIPS/ELF");
  std::fputs(" compiled by TESK C\n\n", stream);

  std::fputs(" # Tolc defaults:", stream);
  comment_writer out{stream};
  int mask = mask_zas;
  // A switch is printed when all its bits are still in mask, and its bits are then cleared, so a
  // second name for the same bits is not printed.
  for (const target_switch_entry &s : target_switches)
    if (s.name[0] != '\0' && s.value > 0 && (s.value & mask) == s.value) {
      out.item("-m", s.name);
      mask &= ~s.value;
    }

  std::fprintf(stream, "\n\n # Tolc arguments (-G value = %d, Cpu = %s, ISA = %d):",
               target_section_threshold, mips_cpu_string, mips_isa);
  // Forces a wrap again, because the heading just printed was not counted in column.
  out.column = 32767;
  if (save_argv)
    for (char **arg = save_argv + 1; *arg; arg++)
      if ((*arg)[0] == '-')
        out.item("", *arg);
  std::fputs("\n\n", stream);
}

FILE *make_temp_file() {
  const char *dir = std::getenv("TMPDIR");
  if (!dir) {
    if (access("/tmp", R_OK | W_OK) == 0)
      dir = "/tmp";
    else if (access("/usr/tmp", R_OK | W_OK) == 0)
      dir = "/usr/tmp/";
    else
      dir = "/tmp/";
  }
  // The 10 extra bytes are exactly one possible slash, the eight characters of the template and
  // the terminating null.
  size_t len = std::strlen(dir);
  std::free(temp_filename);
  temp_filename = static_cast<char *>(xmalloc(len + 10));
  std::strcpy(temp_filename, dir);
  // The length test keeps an empty TMPDIR from reading dir[-1]; the name is then relative to the
  // current directory.
  if (len > 0 && dir[len - 1] != '/')
    std::strcat(temp_filename, "/");
  std::strcat(temp_filename, "ctXXXXXX");

  // mkstemp creates the file exclusively under a name no other process has.
  int fd = mkstemp(temp_filename);
  if (fd < 0)
    pfatal_with_name(temp_filename);
  FILE *stream = fdopen(fd, "w+");
  if (!stream)
    pfatal_with_name(temp_filename);
  // The open descriptor keeps the file alive until the stream is closed, so nothing is left behind
  // even if compilation stops early.
  unlink(temp_filename);
  return stream;
}

void mips_output_filename(FILE *stream, const char *name) {
  if (!name)
    name = "";
  if (first_filename) {
    first_filename = false;
  } else if (name == current_function_file ||
             (name && current_function_file && std::strcmp(name, current_function_file) == 0)) {
    return;
  }
  std::fprintf(stream, "\t.file\t%d ", ++num_source_filenames);
  output_quoted_string(stream, name);
  std::fputs("\n", stream);
  // The pointer is kept for the comparison in the next call, so the string must outlive this one.
  current_function_file = name;
}

// Falls back to asm_out_file while the text stream is still null, before target_asm_file_start has
// run.
FILE *function_text_stream() {
  return gpopt() && asm_out_text_file ? asm_out_text_file : asm_out_file;
}

void target_asm_file_start(FILE *stream) {
  mips_output_filename(stream, main_input_filename);
  if (!(target_flags & mask_zas) && optimize && flag_delayed_branch)
    std::fputs("\t.set\tnobopt\n", stream);
  if (target_flags & mask_abicalls)
    std::fprintf(stream, "\t%s\n", ".abicalls");
  asm_out_data_file = stream;
  asm_out_text_file = gpopt() ? make_temp_file() : stream;
  print_options(stream);
}

void target_asm_file_end(FILE *stream) {
  if (extern_head) {
    std::fputs("\n", stream);
    // New entries go in at the head, so the latest comes first. The asm_written mark skips names
    // already written and limits a name recorded twice to one line, with the size recorded last.
    for (extern_entry *p = extern_head; p; p = p->next) {
      tree id = get_identifier(p->name);
      if (id->asm_written)
        continue;
      id->asm_written = 1;
      std::fputs("\t.extern\t", stream);
      assemble_name(stream, p->name);
      std::fprintf(stream, ", %d\n", p->size);
    }
  }

  // Comparing with stream prevents copying the assembly file into itself. The assignment after the
  // copy makes a repeated call skip this block.
  if (gpopt() && asm_out_text_file && asm_out_text_file != stream) {
    std::fputs("\n\t.text\n", stream);
    // A failed write of the text is seen before rewind, which clears the
    // stream's error indication.
    if (std::fflush(asm_out_text_file) != 0 || std::ferror(asm_out_text_file))
      fatal_io_error(temp_filename);
    std::rewind(asm_out_text_file);
    char buffer[8192];
    size_t len;
    while ((len = std::fread(buffer, 1, sizeof buffer, asm_out_text_file)) > 0)
      if (std::fwrite(buffer, 1, len, stream) != len)
        pfatal_with_name(asm_file_name);
    // fread gives 0 both at the end of the file and on an error, so the two are told apart here.
    if (std::ferror(asm_out_text_file))
      pfatal_with_name(temp_filename);
    if (std::fclose(asm_out_text_file) != 0)
      pfatal_with_name(temp_filename);
    asm_out_text_file = stream;
  }
}

int target_output_external(FILE *stream, tree decl, const char *name) {
  (void)stream;
  if (gpopt() && decl->code != function_decl) {
    int size = int_size_in_bytes(decl->type);
    // Objects whose size is zero or negative get no entry, and so no ".extern" line.
    if (size > 0) {
      auto *p = reinterpret_cast<extern_entry *>(xmalloc(sizeof(extern_entry)));
      p->next = extern_head;
      p->name = name;
      p->size = size;
      extern_head = p;
    }
  }
  return 0;
}

void target_output_double(FILE *stream, real_value value) {
  uint32_t image[2];
  etardouble(value, image);
  double host;
  // The host double is used for the decimal remark alone; the assembled value comes from the words
  // in image.
  std::memcpy(&host, &value, sizeof host);
  std::fprintf(stream, "\t.word\t0x%08lx\t\t# %.20g\n\t.word\t0x%08lx\n",
               static_cast<unsigned long>(image[0]), host, static_cast<unsigned long>(image[1]));
}

void target_output_float(FILE *stream, real_value value) {
  uint32_t image = etarsingle(value);
  double host;
  std::memcpy(&host, &value, sizeof host);
  std::fprintf(stream, "\t.word\t0x%08lx\t\t# %.12g (float)\n", static_cast<unsigned long>(image),
               host);
}
