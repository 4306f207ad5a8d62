// The lexer: one token per call of yylex, from the preprocessed text of
// finput.  Directive lines (a '#' at the start of a line) are handed to
// check_newline whenever a newline is consumed.
#include "c/c-lex.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "c/c-lang.h"
#include "c/c-pragma.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "driver/toplev.h"
#include "real/real.h"
#include "target/target-facts.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

// Turns characters into parser tokens: yylex skips white space, then picks a routine for numbers,
// characters, strings or operators by the first character, or collects a word and looks it up
// among the reserved words and then the current declarations. The spelling is left in
// token_buffer, where yyerror finds it, and the value in yylval. The buffer can move when it
// grows, so a pointer into it must be replaced by what extend_token_buffer returns. init_lex has
// to run before the first token, and after the option flags it tests are set, because it allocates
// the buffer and fills and trims the word tables.
char *token_buffer;
// Usable size of token_buffer. The allocation is two bytes larger, which leaves room for a last
// character and the ending NUL.
int maxtoken;
// The character read past the end of an identifier, or -1 when there is none. The other tokens
// push theirs back on finput instead, so code that reads the stream directly has to look here
// first.
int nextchar = -1;
// Set by yylex at EOF and cleared by init_lex; yyerror uses it to tell the end of input from a NUL
// character, since both leave an empty token text.
int end_of_file;
// What lookup_name found for the latest identifier token, null if it had no declaration. Reserved
// words leave it unchanged.
tree lastiddecl;
// The identifier node for each rid code, filled by init_lex. Codes without a word in its list stay
// null.
tree ridpointers[rid_max];

namespace {

// ---- The reserved-word table ------------------------------------------------

constexpr int wordlist_size = 126;
constexpr int min_word_length = 2;
constexpr int max_word_length = 20;
// The largest valid slot, one less than wordlist_size. A key must be checked against it before it
// indexes the table.
constexpr int max_hash_value = 125;

struct resword_entry {
  // Must equal hash() of the name, or the lookup will probe another slot and miss the word.
  int slot;
  const char *name;
  int token;
  rid rid_code;
};

// The words by slot of the perfect hash.
constexpr resword_entry reserved_words[] = {
    {6, "asm", ASM_KEYWORD, rid_unused},
    {9, "while", WHILE, rid_unused},
    {11, "__asm", ASM_KEYWORD, rid_unused},
    {15, "__inline", SCSPEC, rid_inline},
    {16, "__asm__", ASM_KEYWORD, rid_unused},
    {17, "__imag__", IMAGPART, rid_unused},
    {18, "__attribute", ATTRIBUTE, rid_unused},
    {19, "__inline__", SCSPEC, rid_inline},
    {20, "__alignof__", ALIGNOF, rid_unused},
    {21, "__iterator__", SCSPEC, rid_iterator},
    {22, "__attribute__", ATTRIBUTE, rid_unused},
    {23, "__extension__", EXTENSION, rid_unused},
    {24, "else", ELSE, rid_unused},
    {25, "__const__", TYPE_QUAL, rid_const},
    {26, "__complex", TYPESPEC, rid_complex},
    {27, "__complex__", TYPESPEC, rid_complex},
    {28, "id", OBJECTNAME, rid_id},
    {29, "oneway", TYPE_QUAL, rid_oneway},
    {30, "case", CASE, rid_unused},
    {31, "static", SCSPEC, rid_static},
    {32, "in", TYPE_QUAL, rid_in},
    {33, "@defs", DEFS, rid_unused},
    {34, "__signed__", TYPESPEC, rid_signed},
    {35, "__typeof__", TYPEOF, rid_unused},
    {36, "__const", TYPE_QUAL, rid_const},
    {37, "char", TYPESPEC, rid_char},
    {38, "int", TYPESPEC, rid_int},
    {39, "__iterator", SCSPEC, rid_iterator},
    {40, "__real__", REALPART, rid_unused},
    {41, "auto", SCSPEC, rid_auto},
    {42, "inout", TYPE_QUAL, rid_inout},
    {43, "__imag", IMAGPART, rid_unused},
    {44, "@private", PRIVATE, rid_unused},
    {45, "@selector", SELECTOR, rid_unused},
    {46, "do", DO, rid_unused},
    {47, "continue", CONTINUE, rid_unused},
    {48, "@encode", ENCODE, rid_unused},
    {49, "if", IF, rid_unused},
    {50, "bycopy", TYPE_QUAL, rid_bycopy},
    {51, "@interface", INTERFACE, rid_unused},
    {52, "enum", ENUM, rid_unused},
    {53, "__signed", TYPESPEC, rid_signed},
    {54, "extern", SCSPEC, rid_extern},
    {55, "@implementation", IMPLEMENTATION, rid_unused},
    {56, "out", TYPE_QUAL, rid_out},
    {57, "short", TYPESPEC, rid_short},
    {58, "inline", SCSPEC, rid_inline},
    {59, "const", TYPE_QUAL, rid_const},
    {60, "__alignof", ALIGNOF, rid_unused},
    {61, "break", BREAK, rid_unused},
    {62, "switch", SWITCH, rid_unused},
    {63, "struct", STRUCT, rid_unused},
    {65, "@compatibility_alias", ALIAS, rid_unused},
    {66, "__label__", LABEL, rid_unused},
    {68, "@end", END, rid_unused},
    {69, "@protected", PROTECTED, rid_unused},
    {70, "@public", PUBLIC, rid_unused},
    {71, "sizeof", SIZEOF, rid_unused},
    {72, "goto", GOTO, rid_unused},
    {73, "typeof", TYPEOF, rid_unused},
    {74, "typedef", SCSPEC, rid_typedef},
    {75, "__typeof", TYPEOF, rid_unused},
    {76, "return", RETURN, rid_unused},
    {78, "double", TYPESPEC, rid_double},
    {79, "signed", TYPESPEC, rid_signed},
    {80, "union", UNION, rid_unused},
    {81, "@class", CLASS, rid_unused},
    {82, "__volatile", TYPE_QUAL, rid_volatile},
    {83, "__real", REALPART, rid_unused},
    {86, "__volatile__", TYPE_QUAL, rid_volatile},
    {87, "float", TYPESPEC, rid_float},
    {88, "register", SCSPEC, rid_register},
    {92, "@protocol", PROTOCOL, rid_unused},
    {94, "unsigned", TYPESPEC, rid_unsigned},
    {95, "default", DEFAULT, rid_unused},
    {96, "void", TYPESPEC, rid_void},
    {97, "for", FOR, rid_unused},
    {114, "long", TYPESPEC, rid_long},
    {125, "volatile", TYPE_QUAL, rid_volatile},
};

// Spreads the compact list over its slots. Unused slots get an empty name and not a null one, so a
// lookup can read the name of any slot without a test.
constexpr std::array<resword, wordlist_size> make_wordlist() {
  std::array<resword, wordlist_size> list{};
  for (resword &w : list)
    w = resword{"", 0, rid_unused};
  for (const resword_entry &e : reserved_words)
    list[e.slot] = resword{e.name, e.token, e.rid_code};
  return list;
}

// The table as built; wordlist is the working copy whose disabled words are
// emptied.
constexpr std::array<resword, wordlist_size> standard_wordlist = make_wordlist();
std::array<resword, wordlist_size> wordlist = standard_wordlist;

// Characters not listed get 126, which is above max_hash_value. One such character in a hashed
// position therefore pushes the key out of range, and the word is rejected without comparing any
// text.
constexpr std::array<unsigned char, 256> make_asso_values() {
  std::array<unsigned char, 256> v{};
  for (unsigned char &x : v)
    x = 126;
  struct pair {
    unsigned char c, value;
  };
  constexpr pair values[] = {{'@', 10}, {'_', 4},  {'a', 1},  {'b', 34}, {'c', 8}, {'d', 25},
                             {'e', 2},  {'f', 46}, {'g', 32}, {'h', 39}, {'i', 1}, {'k', 20},
                             {'l', 49}, {'m', 1},  {'n', 29}, {'o', 19}, {'p', 4}, {'r', 24},
                             {'s', 16}, {'t', 17}, {'u', 45}, {'v', 66}, {'w', 1}, {'x', 5},
                             {'y', 2},  {'z', 3}};
  for (const pair &p : values)
    v[p.c] = p.value;
  return v;
}

constexpr std::array<unsigned char, 256> asso_values = make_asso_values();

// Empties the slot of a word (if it is in the table), so that its text lexes
// as an identifier.
void disable_word(const char *word) {
  // Applies the same length limits as the lookup, which also keeps hash() from being called on an
  // empty string.
  unsigned len = static_cast<unsigned>(std::strlen(word));
  if (len < min_word_length || len > max_word_length)
    return;
  unsigned key = hash(word, len);
  // The comparison is needed because a word that is not in the table can still hash to an occupied
  // slot: "iterator" gives 8 + 2 + 1 + 24 = 35, the slot of "__typeof__", which must survive.
  if (key <= max_hash_value && std::strcmp(wordlist[key].name, word) == 0)
    wordlist[key].name = "";
}

// ---- Input ------------------------------------------------------------------

// Set once the first carriage return has been reported.
int seen_carriage_return;

int read_char() {
  return read_input_char(finput);
}
// At the end of input there is nothing to give back. Callers push back at most one character at a
// time, the amount the C library guarantees.
void unread_char(int c) {
  if (c != EOF)
    std::ungetc(c, finput);
}

// ---- Numbers ----------------------------------------------------------------

enum float_state { not_float, after_point, too_many_points };

// The value of the text of a floating constant in the given mode.  A
// floating-point trap during the conversion is the error "floating constant
// out of range" and gives 0.
real_value convert_float_text(const char *text, int mode) {
  jmp_buf handler;
  real_value value{};
  // Returns 0 when the handler is set up and nonzero when a trap jumps back here during the
  // conversion.
  if (setjmp(handler)) {
    // The handler must be cleared on both ways out, because the jmp_buf belongs to this call and
    // is dead once it returns.
    set_float_handler(nullptr);
    error("floating constant out of range");
    // Returns a fresh zero and not the local value, whose contents are indeterminate after the
    // jump if the conversion had changed it.
    return real_value{};
  }
  set_float_handler(handler);
  value = ereal_atof(text, mode);
  set_float_handler(nullptr);
  return value;
}

// Whether c continues a number that is already complete: the garbage that is
// swallowed with "garbage at end of number".
bool is_number_garbage(int c, const char *p) {
  if (std::isalnum(c) || c == '.' || c == '_')
    return true;
  // A sign counts only directly after an 'e', so "0x1e+2" is taken as one malformed number and not
  // as a sum; with -traditional the '+' ends the number. Reading p[-1] needs at least one
  // character already in the token.
  return !flag_traditional && (c == '+' || c == '-') && (p[-1] == 'e' || p[-1] == 'E');
}

// The value in 8-bit parts, least significant first; the last part only
// records overflow past 72 bits.
constexpr int number_total_parts = 10;

// What the steps of lex_number share: the character being looked at, the
// token text written so far and the value read.
struct number_lex {
  int c;
  // 10 at first, 8 or 16 after a leading zero, and back to 10 once a '.' or a decimal exponent
  // shows that the constant is floating.
  int base;
  // Compared with the base only after all digits are read, because the base can still change on
  // the way.
  int largest_digit;
  // A leading 0 is counted here only when neither a digit nor an 'x' follows, so "0" has one digit
  // and a bare "0x" has none.
  int numdigits;
  int overflow;
  float_state floatflag;
  uint32_t parts[number_total_parts];
  char *p;
  // An offset and not a pointer, so it stays valid when the buffer moves; -1 when there was no
  // second point.
  int cut; // where a second '.' cut the token's text short
};

void put_number_char(number_lex *n, int ch) {
  // Grows a little early, so that after any character there is still room for the NUL that ends
  // the token.
  if (n->p >= token_buffer + maxtoken - 3)
    n->p = extend_token_buffer(n->p);
  *n->p++ = static_cast<char>(ch);
}

// Keeps the character in the token and reads the next one.
void advance_number(number_lex *n) {
  put_number_char(n, n->c);
  n->c = read_char();
}

// A '.' that starts no number: the token '.', or '...'.  True with the
// token in *token.
bool lex_dot(int *token) {
  int c1 = read_char();
  // The digit goes back to the stream and the caller carries on with '.' as the first character of
  // a floating constant such as ".5".
  if (std::isdigit(c1)) {
    unread_char(c1);
    return false;
  }
  if (c1 == '.') {
    int c2 = read_char();
    if (c2 == '.') {
      std::strcpy(token_buffer, "...");
      *token = ELLIPSIS;
      return true;
    }
    // Only the third character is given back: the two points read so far are reported and then
    // stand as a single '.' token.
    error("parse error at `..'");
    unread_char(c2);
  } else {
    unread_char(c1);
  }
  token_buffer[0] = '.';
  token_buffer[1] = 0;
  *token = '.';
  return true;
}

// A leading 0: octal, or "0x" for hexadecimal.
void read_radix_prefix(number_lex *n) {
  put_number_char(n, n->c);
  n->c = read_char();
  if (n->c == 'x' || n->c == 'X') {
    n->base = 16;
    advance_number(n);
  } else if (std::isdigit(n->c)) {
    // Provisional: "010.5" starts as octal, but the point makes it decimal again, and its value is
    // then converted from the text and not from the parts.
    n->base = 8;
  } else {
    // A lone zero counts as a digit here, otherwise "0" would be reported as having none.
    n->numdigits++;
  }
}

// Adds a digit to the value parts.
void add_digit(number_lex *n, int digit) {
  // Records the digit even if it is too large for the base; lex_number judges that at the end.
  if (digit > n->largest_digit)
    n->largest_digit = digit;
  n->numdigits++;
  uint32_t *parts = n->parts;
  // Multiplies the whole number by the base and adds the digit, carrying from part to part. With
  // 25 in parts[0], base 10 and digit 6, parts[0] becomes 256, so 1 is carried into parts[1] and 0
  // remains: 256.
  for (int i = 0; i < number_total_parts; i++) {
    parts[i] *= static_cast<uint32_t>(n->base);
    if (i > 0) {
      parts[i] += parts[i - 1] >> 8;
      parts[i - 1] &= 0xff;
    } else {
      parts[0] += static_cast<uint32_t>(digit);
    }
  }
  // Anything in the last part means the value no longer fits in 72 bits. The mark is sticky, and
  // the mask keeps the part small so that further digits cannot overflow its 32 bits.
  if (parts[number_total_parts - 1] != 0) {
    n->overflow = 1;
    parts[number_total_parts - 1] &= 0xff;
  }
}

// The digits and points, up to a suffix or an exponent.
void read_digits(number_lex *n) {
  while (n->c == '.' || std::isalnum(n->c)) {
    int c = n->c;
    if (c == '.') {
      if (n->base == 16)
        error("floating constant may not be in radix 16");
      // In "1.2.3" the second point sets cut to 3, so "1.2" is what gets converted. Further points
      // change neither cut nor the state and bring no new error.
      if (n->floatflag == after_point) {
        error("malformed floating constant");
        n->floatflag = too_many_points;
        n->cut = static_cast<int>(n->p - token_buffer);
      } else if (n->floatflag == not_float) {
        n->floatflag = after_point;
      }
      // From here on digits are judged as decimal, which is what makes "09.5" valid while "09" is
      // an error.
      n->base = 10;
      advance_number(n);
      continue;
    }
    // None of these letters is a hexadecimal digit, so they can end the digits in any base.
    if (c == 'l' || c == 'L' || c == 'u' || c == 'U' || c == 'i' || c == 'I' || c == 'j' ||
        c == 'J')
      break;
    // An 'f' is a suffix only after a point or in a floating constant; in "0x1f" it is a digit.
    if (n->floatflag != not_float && (c == 'f' || c == 'F'))
      break;
    int digit;
    if (std::isdigit(c)) {
      digit = c - '0';
    } else if (n->base <= 10) {
      // Also reached in octal, hence the base is reset. The 'e' is left unread for
      // read_float_exponent, and the state change sends "1e5" down the floating path although it
      // has no point.
      if (c == 'e' || c == 'E') {
        n->base = 10;
        n->floatflag = after_point;
        break;
      }
      // The letter is kept in the token text but counts as the digit 0, so reading can go on after
      // the error.
      error("nondigits in number and not hexadecimal");
      digit = 0;
    } else if (c >= 'a') {
      // Letters past 'f' are let through here: 'g' gives 16, which lex_number later reports as a
      // digit beyond the radix.
      digit = c - 'a' + 10;
    } else {
      digit = c - 'A' + 10;
    }
    add_digit(n, digit);
    advance_number(n);
  }
}

// What follows a complete number and still looks like part of it.
void swallow_number_garbage(number_lex *n) {
  bool garbage = false;
  // The whole run is consumed before the single error, so "12ab" style leftovers do not come back
  // as an extra identifier token.
  while (is_number_garbage(n->c, n->p)) {
    garbage = true;
    advance_number(n);
  }
  if (garbage)
    error("garbage at end of number");
}

void read_float_exponent(number_lex *n) {
  if (n->c == 'e' || n->c == 'E') {
    advance_number(n);
    if (n->c == '+' || n->c == '-')
      advance_number(n);
    // Only reported; the text is still converted, with the bare exponent letter in it.
    if (!std::isdigit(n->c))
      error("floating constant exponent has no digits");
    while (std::isdigit(n->c))
      advance_number(n);
  }
}

// A floating constant: its exponent, its suffixes, its type and value.
int lex_float_constant(number_lex *n) {
  read_float_exponent(n);
  *n->p = 0;

  // Cleared so that the ERANGE test further down does not see a value left by some earlier call.
  errno = 0;
  // The text to convert, without suffixes.
  size_t text_len = static_cast<size_t>(n->p - token_buffer);
  if (n->cut >= 0)
    text_len = static_cast<size_t>(n->cut);
  // A separate copy is needed because the suffix letters read next are appended to token_buffer,
  // and that may also move it.
  char *copy = static_cast<char *>(xmalloc(text_len + 1));
  std::memcpy(copy, token_buffer, text_len);
  copy[text_len] = 0;

  int fflag = 0, lflag = 0, imag = 0;
  for (;;) {
    int c = n->c;
    if (c == 'f' || c == 'F') {
      if (fflag)
        error("more than one `f' in numeric constant");
      // A repeated suffix is reported, but the flag simply stays set, so the constant still gets a
      // type.
      fflag = 1;
    } else if (c == 'l' || c == 'L') {
      if (lflag)
        error("more than one `l' in numeric constant");
      lflag = 1;
    } else if (c == 'i' || c == 'I') {
      if (imag)
        error("more than one `i' or `j' in numeric constant");
      else if (pedantic)
        pedwarn("ANSI C forbids imaginary numeric constants");
      imag = 1;
    } else {
      break;
    }
    advance_number(n);
  }

  tree type;
  const char *type_name;
  // With both suffixes given, 'f' wins after the error and the type is float.
  if (fflag) {
    if (lflag)
      error("both `f' and `l' in floating constant");
    type = float_type_node;
    type_name = "float";
  } else if (lflag) {
    type = long_double_type_node;
    type_name = "long double";
  } else {
    type = double_type_node;
    type_name = "double";
  }

  // Converted in the mode of the chosen type, so the suffixes had to be read first.
  real_value value = convert_float_text(copy, as_type(type)->mode);
  if (pedantic && target_isinf(value))
    warning("floating point number exceeds range of `%s'", type_name);
  std::free(copy);

  if (errno == ERANGE && !flag_traditional && pedantic) {
    real_value one, minus_one;
    ereal_from_int(&one, 1, 0);
    // All ones in both words is -1. The range check warns only for values outside -1 to 1, so an
    // ERANGE caused by a value too small to represent stays silent.
    ereal_from_int(&minus_one, 0xffffffffu, -1);
    if (ereal_cmp(value, one) > 0 || ereal_cmp(value, minus_one) < 0)
      warning("floating point number exceeds range of `double'");
  }

  swallow_number_garbage(n);

  // A result that is not a number is replaced by zero before it goes into the tree.
  if (target_isnan(value))
    value = real_value{};
  unread_char(n->c);
  *n->p = 0;
  // A second '.' ended the token's text.
  if (n->cut >= 0)
    token_buffer[n->cut] = 0;

  // An imaginary constant becomes a complex one with a zero real part of the same type.
  if (imag)
    yylval.ttype =
        build_complex(lang_hooks.convert(type, integer_zero_node), build_real(type, value));
  else
    yylval.ttype = build_real(type, value);
  return CONSTANT;
}

// The suffixes of an integer constant.
struct integer_suffixes {
  int spec_unsigned;
  // Stays set when spec_long_long is, so testing it alone covers both 'l' and 'll'.
  int spec_long;
  int spec_long_long;
  int spec_imag;
};

void read_integer_suffixes(number_lex *n, integer_suffixes *x) {
  // Accepts the letters in any order and either case; a second 'l' turns long into long long, and
  // a third is an error.
  for (;;) {
    int c = n->c;
    if (c == 'u' || c == 'U') {
      if (x->spec_unsigned)
        error("two `u's in integer constant");
      x->spec_unsigned = 1;
    } else if (c == 'l' || c == 'L') {
      if (x->spec_long) {
        if (x->spec_long_long)
          error("three `l's in integer constant");
        else if (pedantic)
          pedwarn("ANSI C forbids long long integer constants");
        x->spec_long_long = 1;
      }
      x->spec_long = 1;
    } else if (c == 'i' || c == 'I' || c == 'j' || c == 'J') {
      if (x->spec_imag)
        error("more than one `i' or `j' in numeric constant");
      else if (pedantic)
        pedwarn("ANSI C forbids imaginary numeric constants");
      x->spec_imag = 1;
    } else {
      break;
    }
    advance_number(n);
  }
}

// The type of an integer constant, by the traditional rules or the ANSI
// ones, with the warnings where the two differ.
tree integer_constant_type(const number_lex *n, const integer_suffixes *x, tree value) {
  int base = n->base;
  int spec_unsigned = x->spec_unsigned, spec_long = x->spec_long;
  int spec_long_long = x->spec_long_long;
  tree traditional_type = nullptr, ansi_type = nullptr;
  // With -Wtraditional both types are worked out, whichever rules are in force, so that they can
  // be compared below.
  if (flag_traditional || warn_traditional) {
    // The traditional rule makes a hexadecimal or octal constant int if its bits fit in unsigned
    // int. With 32-bit int, 0xffffffff is int here and unsigned int under the ANSI rule, which
    // gives the "unsigned in ANSI C" warning.
    if (!spec_long && ((base != 10 && int_fits_type_p(value, unsigned_type_node)) ||
                       (base == 10 && int_fits_type_p(value, integer_type_node))))
      traditional_type = spec_unsigned ? unsigned_type_node : integer_type_node;
    else if (spec_long_long)
      traditional_type = spec_unsigned ? long_long_unsigned_type_node : long_long_integer_type_node;
    else
      traditional_type = spec_unsigned ? long_unsigned_type_node : long_integer_type_node;
  }
  if (!flag_traditional || warn_traditional) {
    // Tries the types from narrow to wide and takes the first that fits. Unsigned int is
    // considered only for a non-decimal constant or one with a 'u'. The unsigned long case is
    // taken without a fit test, so the caller checks the result again.
    if (!spec_long && !spec_unsigned && int_fits_type_p(value, integer_type_node))
      ansi_type = integer_type_node;
    else if (!spec_long && (base != 10 || spec_unsigned) &&
             int_fits_type_p(value, unsigned_type_node))
      ansi_type = unsigned_type_node;
    else if (!spec_unsigned && !spec_long_long && int_fits_type_p(value, long_integer_type_node))
      ansi_type = long_integer_type_node;
    else if (!spec_long_long)
      ansi_type = long_unsigned_type_node;
    else if (!spec_unsigned && tree_int_cst_high(value) >= 0 &&
             int_fits_type_p(value, long_long_integer_type_node))
      ansi_type = long_long_integer_type_node;
    else
      ansi_type = long_long_unsigned_type_node;
  }
  tree type = flag_traditional ? traditional_type : ansi_type;

  if (warn_traditional && traditional_type != ansi_type) {
    // Reports the most important difference first: width, then signedness, and last two distinct
    // types that merely look alike on this target, such as int and long of equal size.
    if (type_precision(traditional_type) != type_precision(ansi_type))
      warning("width of integer constant changes with -traditional");
    else if (type_unsigned(traditional_type) != type_unsigned(ansi_type))
      warning("integer constant is unsigned in ANSI C, signed with -traditional");
    else
      warning("width of integer constant may change on other systems with -traditional");
  }
  return type;
}

// An integer constant: its suffixes, its value and its type.
int lex_integer_constant(number_lex *n) {
  integer_suffixes x{0, 0, 0, 0};
  read_integer_suffixes(n, &x);
  // Must come after the suffixes, since a suffix letter would itself pass for garbage.
  swallow_number_garbage(n);
  unread_char(n->c);
  *n->p = 0;

  // The parts above the width of the widest type the suffixes allow must be
  // zero.
  const uint32_t *parts = n->parts;
  int bytes =
      type_precision(x.spec_long_long ? long_long_integer_type_node : long_integer_type_node) / 8;
  // With a 32-bit long and no "ll", parts 4 and up must be zero. Any bit there marks the constant
  // as overflowing even if it fitted in 72 bits.
  for (int i = bytes; i < number_total_parts; i++)
    if (parts[i] != 0)
      n->overflow = 1;
  if (n->overflow)
    pedwarn("integer constant out of range");

  // Puts the first four parts together, lowest first: 0x12345678 is held as 0x78, 0x56, 0x34,
  // 0x12. The higher parts beyond these eight are dropped.
  uint32_t low = parts[0] | parts[1] << 8 | parts[2] << 16 | parts[3] << 24;
  uint32_t high = parts[4] | parts[5] << 8 | parts[6] << 16 | parts[7] << 24;
  tree value = build_int_2_wide(low, static_cast<int32_t>(high));
  // A temporary type, the widest unsigned one, which the value carries while it is tested against
  // the candidates; the real type is set at the end.
  value->type = long_long_unsigned_type_node;

  tree type = integer_constant_type(n, &x, value);

  // The overflow test avoids a second warning for a constant that was already reported above.
  if (!flag_traditional && !int_fits_type_p(value, type) && !n->overflow)
    pedwarn("integer constant out of range");

  // With 32-bit int and long, 2147483648 fits neither signed type and ends up unsigned long, which
  // this warning points out.
  if (n->base == 10 && !x.spec_unsigned && type_unsigned(type))
    warning("decimal constant is so large that it is unsigned");

  // Imaginary integers exist only as complex int, so the constant must be no wider than int.
  if (x.spec_imag) {
    if (type_precision(type) <= type_precision(integer_type_node))
      value = build_complex(integer_zero_node, lang_hooks.convert(integer_type_node, value));
    else
      error("complex integer constant is too wide for `complex int'");
  } else if (flag_traditional && !int_fits_type_p(value, type)) {
    // Traditional C takes an oversized constant silently: the conversion cuts it to the type, and
    // both overflow marks are cleared so that it looks like an ordinary constant afterwards.
    value->type = lang_hooks.unsigned_type(type);
    value = lang_hooks.convert(type, value);
    set_tree_overflow(value, false);
    set_tree_constant_overflow(value, false);
  } else {
    value->type = type;
  }
  yylval.ttype = value;
  return CONSTANT;
}

int lex_number(int c) {
  // A '.' may start no number at all.
  int token;
  // When this returns true the token is complete and yylval has not been set; otherwise the '.' is
  // handled as the first character of the number.
  if (c == '.' && lex_dot(&token))
    return token;

  number_lex n{};
  n.c = c;
  n.base = 10;
  n.floatflag = not_float;
  n.p = token_buffer;
  n.cut = -1;

  // The radix, the digits and the points.
  if (c == '0')
    read_radix_prefix(&n);
  read_digits(&n);

  // Catches a prefix with nothing after it, such as "0x".
  if (n.numdigits == 0)
    error("numeric constant with no digits");
  // Has to wait for read_digits to finish: the 9 in "09" is wrong only once it is certain that no
  // point or exponent follows.
  if (n.largest_digit >= n.base)
    error("numeric constant contains digits beyond the radix");

  // The rest of a floating or an integer constant.
  if (n.floatflag != not_float)
    return lex_float_constant(&n);
  return lex_integer_constant(&n);
}

// ---- Character and string constants -----------------------------------------

// Width in bits of one wide character, and of its unit in a wide string.
int wide_char_width() {
  return type_precision(wchar_type_node);
}

int lex_char_constant(bool wide) {
  int width = wide ? wide_char_width() : type_precision(char_type_node);
  // How many characters fit in an int: 4 with a 32-bit int and 8-bit chars. A wide constant holds
  // just one.
  int max_chars = wide ? 1 : type_precision(integer_type_node) / width;
  uint64_t result = 0;
  int num_chars = 0;
  // Skips the quote, and the L before it, which yylex has already put in the buffer.
  char *p = token_buffer + (wide ? 2 : 1);
  int c;

  for (;;) {
    c = read_char();
    if (c == '\'' || c == EOF)
      break;
    if (c == '\\') {
      int ignore = 0;
      c = readescape(&ignore);
      // A backslash before a newline stands for no character at all, so nothing is counted or
      // stored.
      if (ignore)
        continue;
      // Seen as unsigned, a negative code is also out of range, and the width test keeps the shift
      // below 32.
      if (width < 32 && static_cast<uint32_t>(c) >= (1u << width))
        pedwarn("escape sequence out of range for character");
    } else if (c == '\n') {
      if (pedantic)
        pedwarn("ANSI C forbids newline in character constant");
      advance_lineno();
    }
    num_chars++;
    // Leaves room for the closing quote and the NUL that follow the last character.
    if (num_chars > maxtoken - 4)
      p = extend_token_buffer(p);
    *p++ = static_cast<char>(c);
    // Characters beyond the limit still go into the token text and the count, but no longer change
    // the value.
    if (num_chars <= max_chars) {
      // Earlier characters move up, so 'ab' with 8-bit chars is 0x6162. The mask stops the high
      // bits of an oversized escape from spilling into its neighbours.
      if (width < 32)
        result = (result << width) | (static_cast<uint32_t>(c) & ((1u << width) - 1));
      else
        result = static_cast<uint32_t>(c);
    }
  }
  *p++ = '\'';
  *p = 0;

  // The loop ends only at a quote or at EOF, so any other character here means the input ran out.
  if (c != '\'')
    error("malformatted character constant");
  else if (num_chars == 0)
    error("empty character constant");
  else if (num_chars > max_chars) {
    num_chars = max_chars;
    error("character constant too long");
  } else if (num_chars != 1 && !flag_traditional)
    warning("multi-character character constant");

  if (wide) {
    yylval.ttype = build_int_2(static_cast<uint32_t>(result), 0);
    yylval.ttype->type = wchar_type_node;
    return CONSTANT;
  }
  // The value holds at most max_chars characters, also when the constant
  // was cut short by the end of input.
  int bits = (num_chars < max_chars ? num_chars : max_chars) * width;
  uint64_t v = 0;
  // An empty constant has no top bit to look at, and shifting by bits - 1 would be undefined, so
  // its value stays 0.
  if (bits > 0) {
    // A shift by 64 is undefined, hence the separate case for a full mask.
    uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    v = result & mask;
    // Copies the top bit upwards when plain char is signed: with 8-bit chars '\377' is 0xff with
    // its top bit set and becomes -1; with unsigned char it stays 255.
    if (!type_unsigned(char_type_node) && ((v >> (bits - 1)) & 1))
      v |= ~mask;
  }
  yylval.ttype = build_int_2(static_cast<uint32_t>(v), static_cast<int32_t>(v >> 32));
  // A plain character constant has type int in C, not char.
  yylval.ttype->type = integer_type_node;
  return CONSTANT;
}

int lex_string_constant(bool wide) {
  int width = type_precision(char_type_node);
  char *start = token_buffer + (wide ? 2 : 1);
  char *p = start;
  int c = read_char();
  while (c != '"' && c != EOF) {
    if (c == '\\') {
      int ignore = 0;
      c = readescape(&ignore);
      if (ignore) {
        // The loop tests c before its body, so the next character has to be fetched here before
        // starting over.
        c = read_char();
        continue;
      }
      if (!wide && width < 32 && static_cast<uint32_t>(c) >= (1u << width))
        pedwarn("escape sequence out of range for character");
    } else if (c == '\n') {
      if (pedantic)
        pedwarn("ANSI C forbids newline in string constant");
      advance_lineno();
    }
    // The buffer may move, so start is rebuilt from its offset along with p. The two spare bytes
    // of the allocation make room for the NUL written when p is exactly at maxtoken.
    if (p == token_buffer + maxtoken) {
      size_t offset = static_cast<size_t>(start - token_buffer);
      p = extend_token_buffer(p);
      start = token_buffer + offset;
    }
    *p++ = static_cast<char>(c);
    c = read_char();
  }
  *p = 0;
  if (c == EOF)
    error("Unterminated string constant");

  // Taken before the closing quote is appended, so the quote shows up in messages but not in the
  // string's value.
  int length = static_cast<int>(p - start);
  if (wide) {
    // Each character is one wide unit of the wide-character type's size, its
    // byte in the unit's least significant byte in the target's byte order.
    int unit = wide_char_width() / 8;
    if (unit < 1)
      unit = 1;
    // One unit more than there are characters, for the terminator that the zero fill supplies.
    // L"ab" with 4-byte units takes 12 bytes, with 'a' at offset 0 on a little-endian target and
    // at offset 3 on a big-endian one.
    int bytes = (length + 1) * unit;
    char *units = static_cast<char *>(xmalloc(static_cast<size_t>(bytes)));
    std::memset(units, 0, static_cast<size_t>(bytes));
    bool big_endian = bytes_big_endian();
    for (int i = 0; i < length; i++)
      units[i * unit + (big_endian ? unit - 1 : 0)] = start[i];
    yylval.ttype = build_string(bytes, units);
    std::free(units);
    yylval.ttype->type = wchar_array_type_node;
  } else {
    // The length passed on includes the ending NUL.
    yylval.ttype = build_string(length + 1, start);
    yylval.ttype->type = char_array_type_node;
  }

  // The quote and the NUL need the bytes at p and p + 1, and the last byte allocated is at
  // maxtoken + 1.
  if (p + 1 >= token_buffer + maxtoken + 2)
    p = extend_token_buffer(p);
  *p++ = '"';
  *p = 0;
  return STRING;
}

// ---- Operators --------------------------------------------------------------

int lex_operator(int c) {
  // Sets the tree code before the next character is known. It then serves both the single operator
  // and its assignment form: '+' and "+=" both carry plus_expr.
  switch (c) {
  case '+':
    yylval.code = plus_expr;
    break;
  case '-':
    yylval.code = minus_expr;
    break;
  case '&':
    yylval.code = bit_and_expr;
    break;
  case '|':
    yylval.code = bit_ior_expr;
    break;
  case '*':
    yylval.code = mult_expr;
    break;
  case '/':
    yylval.code = trunc_div_expr;
    break;
  case '%':
    yylval.code = trunc_mod_expr;
    break;
  case '^':
    yylval.code = bit_xor_expr;
    break;
  case '<':
    yylval.code = lt_expr;
    break;
  case '>':
    yylval.code = gt_expr;
    break;
  default:
    break;
  }

  int c1 = read_char();
  // Stored on trial so that a two-character token has its full text; undone at the end if the
  // second character turns out not to belong.
  token_buffer[1] = static_cast<char>(c1);
  token_buffer[2] = 0;

  if (c1 == '=') {
    switch (c) {
    case '<':
      yylval.code = le_expr;
      return ARITHCOMPARE;
    case '>':
      yylval.code = ge_expr;
      return ARITHCOMPARE;
    case '!':
      yylval.code = ne_expr;
      return EQCOMPARE;
    case '=':
      yylval.code = eq_expr;
      return EQCOMPARE;
    case ':':
      // ":=" is the token ':' followed by '='.
      break;
    default:
      // The remaining operators before '=' form an assignment whose operation is the code chosen
      // above.
      return ASSIGN;
    }
  } else if (c == c1) {
    switch (c) {
    case '+':
      return PLUSPLUS;
    case '-':
      return MINUSMINUS;
    case '&':
      return ANDAND;
    case '|':
      return OROR;
    case '<':
    case '>': {
      // Replaces the comparison code set above, for the shift itself and for "<<=" or ">>=", which
      // return ASSIGN.
      yylval.code = c == '<' ? alshift_expr : arshift_expr;
      int c2 = read_char();
      if (c2 == '=') {
        token_buffer[2] = '=';
        token_buffer[3] = 0;
        return ASSIGN;
      }
      unread_char(c2);
      return c == '<' ? LSHIFT : RSHIFT;
    }
    default:
      break;
    }
  } else {
    switch (c) {
    case '-':
      if (c1 == '>')
        return POINTSAT;
      break;
    case '<':
      // The two-character spellings of braces and brackets return the same tokens as the plain
      // ones, so the parser sees no difference; only the token text does.
      if (c1 == '%')
        return '{';
      if (c1 == ':')
        return '[';
      break;
    case '%':
      if (c1 == '>')
        return '}';
      break;
    case ':':
      if (c1 == '>')
        return ']';
      break;
    default:
      break;
    }
  }

  // Single operators and the ":=" case arrive here: the second character goes back and is removed
  // from the text.
  unread_char(c1);
  token_buffer[1] = 0;
  // A lone '<' or '>' shares a token with "<=" and ">="; yylval.code tells them apart.
  if (c == '<' || c == '>')
    return ARITHCOMPARE;
  return c;
}

} // namespace

// ---- Entry points -----------------------------------------------------------

unsigned hash(const char *str, unsigned len) {
  // Needs len of at least 1, because it reads the first and the last character. Unsigned
  // characters keep the table index from going negative.
  const unsigned char *s = reinterpret_cast<const unsigned char *>(str);
  // Adds the length and the values of the third, first and last characters. "while" gives 5 + 1 +
  // 1 + 2 = 9, and "if", having no third character, gives 2 + 1 + 46 = 49; these are their slots
  // in the table.
  unsigned hval = len;
  if (len >= 3)
    hval += asso_values[s[2]];
  hval += asso_values[s[0]];
  hval += asso_values[s[len - 1]];
  return hval;
}

// One probe decides: a word is either in the slot of its key or not reserved. The result points
// into the working table, so a word that has been disabled is not found. The text must end with a
// NUL.
const resword *is_reserved_word(const char *str, unsigned len) {
  if (len > max_word_length || len < min_word_length)
    return nullptr;
  unsigned key = hash(str, len);
  if (key > max_hash_value)
    return nullptr;
  const char *s = wordlist[key].name;
  // Comparing the first character here settles most misses cheaply, and an emptied slot fails at
  // once.
  if (*str == *s && std::strcmp(str + 1, s + 1) == 0)
    return &wordlist[key];
  return nullptr;
}

char *extend_token_buffer(char *p) {
  // The offset is taken before the reallocation, after which p may point into freed memory.
  ptrdiff_t offset = p - token_buffer;
  // Goes from 40 to 90 to 190 and so on, so long tokens cause few reallocations.
  maxtoken = maxtoken * 2 + 10;
  token_buffer = static_cast<char *>(xrealloc(token_buffer, static_cast<size_t>(maxtoken + 2)));
  return token_buffer + offset;
}

void forget_protocol_qualifiers() {
  // Selects words by the range of their codes, so rid_in to rid_oneway must stay together in the
  // enumeration. Only the name is emptied.
  for (resword &w : wordlist)
    if (w.rid_code >= rid_in && w.rid_code <= rid_oneway)
      w.name = "";
}

void remember_protocol_qualifiers() {
  // The names come back from the untouched standard table, as the working copy no longer has them.
  for (size_t i = 0; i < wordlist.size(); i++)
    if (standard_wordlist[i].rid_code >= rid_in && standard_wordlist[i].rid_code <= rid_oneway)
      wordlist[i].name = standard_wordlist[i].name;
}

void init_lex() {
  // A C identifier is the common identifier node followed by six tree words
  // of bindings.
  set_identifier_size(static_cast<int>(sizeof(c_identifier)));
  lineno = 0;
  nextchar = -1;
  end_of_file = 0;
  lastiddecl = nullptr;
  seen_carriage_return = 0;

  // Freeing null on the first call does nothing; on a later call the old buffer goes, together
  // with whatever still points into it.
  std::free(token_buffer);
  maxtoken = 40;
  token_buffer = static_cast<char *>(xmalloc(static_cast<size_t>(maxtoken + 2)));
  token_buffer[0] = 0;

  static const struct {
    rid code;
    const char *word;
  } rid_words[] = {{rid_int, "int"},
                   {rid_char, "char"},
                   {rid_float, "float"},
                   {rid_double, "double"},
                   {rid_void, "void"},
                   {rid_unsigned, "unsigned"},
                   {rid_short, "short"},
                   {rid_long, "long"},
                   {rid_auto, "auto"},
                   {rid_static, "static"},
                   {rid_extern, "extern"},
                   {rid_register, "register"},
                   {rid_typedef, "typedef"},
                   {rid_signed, "signed"},
                   {rid_const, "const"},
                   {rid_volatile, "volatile"},
                   {rid_inline, "inline"},
                   {rid_iterator, "iterator"},
                   {rid_complex, "complex"},
                   {rid_in, "in"},
                   {rid_out, "out"},
                   {rid_inout, "inout"},
                   {rid_bycopy, "bycopy"},
                   {rid_oneway, "oneway"},
                   {rid_id, "id"}};
  // Cleared first so that no identifier node from an earlier run is left for a code without a
  // word.
  for (tree &t : ridpointers)
    t = nullptr;
  // One node per code in its plain spelling, so "__const__" and "const" both reach the parser as
  // the identifier const.
  for (const auto &r : rid_words)
    ridpointers[r.code] = get_identifier(r.word);

  // Starts from the complete table again, otherwise words disabled by the flags of an earlier run
  // would stay disabled.
  wordlist = standard_wordlist;
  forget_protocol_qualifiers();
  disable_word("id");
  if (flag_traditional) {
    // Only the exact spelling is emptied; forms with underscores, such as "__const", have their
    // own slots and remain reserved.
    for (const char *w : {"const", "volatile", "typeof", "signed", "inline", "iterator", "complex"})
      disable_word(w);
  }
  if (flag_no_asm) {
    for (const char *w : {"asm", "typeof", "inline", "iterator", "complex"})
      disable_word(w);
  }
}

void reinit_parse_for_function() {}

void note_carriage_return() {
  // The mark is set only when the warning is given, so the pair of messages appears at most once
  // until init_lex clears it.
  if (pedantic && !seen_carriage_return) {
    seen_carriage_return = 1;
    warning("carriage return in source file");
    warning("(we only warn about the first carriage return)");
  }
}

// Returns the first character that is not white space. That character is already consumed, so the
// caller must use it or push it back.
int skip_white_space(int c) {
  for (;;) {
    switch (c) {
    case ' ':
    case '\t':
    case '\f':
    case '\v':
    case '\b':
      c = read_char();
      break;
    case '\r':
      note_carriage_return();
      c = read_char();
      break;
    case '\n':
      // check_newline deals with a possible directive line and returns the character after it, so
      // nothing more is read before the next turn.
      c = check_newline();
      break;
    case '\\':
      c = read_char();
      if (c == '\n') {
        advance_lineno();
      } else {
        error("stray '\\' in program");
      }
      c = read_char();
      break;
    default:
      return c;
    }
  }
}

void position_after_white_space() {
  int c;
  // Takes over the character left by an identifier, then empties nextchar, so that afterwards the
  // stream alone holds the position.
  if (nextchar != -1) {
    c = nextchar;
    nextchar = -1;
  } else {
    c = read_char();
  }
  unread_char(skip_white_space(c));
}

// Called with the backslash already consumed. It sets *ignore only for an escaped newline and does
// not clear it otherwise, so the caller must pass it in as 0.
int readescape(int *ignore) {
  int c = read_char();
  switch (c) {
  case 'x': {
    if (warn_traditional)
      warning("the meaning of `\\x' varies with -traditional");
    // In traditional C this is no escape, and the letter itself is the result.
    if (flag_traditional)
      return c;
    uint32_t code = 0;
    int count = 0;
    int firstdig = 0;
    bool nonnull = false;
    for (;;) {
      c = read_char();
      if (!std::isxdigit(c)) {
        unread_char(c);
        break;
      }
      int digit = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
      code = code * 16 + static_cast<uint32_t>(digit);
      // Leading zeros are not counted, so they cannot make an escape look too wide; firstdig is
      // the first digit that matters.
      if (code != 0 || count != 0) {
        if (count == 0)
          firstdig = digit;
        count++;
      }
      nonnull = true;
    }
    int int_prec = type_precision(integer_type_node);
    if (!nonnull) {
      error("\\x used with no following hex digits");
    } else if (count > 0) {
      // Bits left for the first digit once the others have taken four each. With a 32-bit int,
      // eight digits leave 4, enough for any hex digit, and nine digits are reported. The test on
      // rest keeps the shift within range.
      int rest = int_prec - (count - 1) * 4;
      if ((count - 1) * 4 >= int_prec || (count > 1 && rest < 31 && firstdig >= (1 << rest)))
        pedwarn("hex escape out of range");
    }
    return static_cast<int>(code);
  }
  case '0':
  case '1':
  case '2':
  case '3':
  case '4':
  case '5':
  case '6':
  case '7': {
    int code = c - '0';
    // At most three digits belong to the escape: "\1234" is 64 + 16 + 3 = 83 followed by the
    // character '4'.
    for (int count = 1; count < 3; count++) {
      c = read_char();
      if (c < '0' || c > '7') {
        unread_char(c);
        break;
      }
      code = code * 8 + (c - '0');
    }
    return code;
  }
  case '\\':
  case '\'':
  case '"':
  case '?':
    return c;
  case '\n':
    advance_lineno();
    *ignore = 1;
    return 0;
  case 'n':
    // Written as ASCII numbers, here and below, so the result does not depend on the character set
    // of the compiler's host.
    return 10;
  case 't':
    return 9;
  case 'r':
    return 13;
  case 'f':
    return 12;
  case 'b':
    return 8;
  case 'v':
    return 11;
  case 'a':
    if (warn_traditional)
      warning("the meaning of `\\a' varies with -traditional");
    if (flag_traditional)
      return c;
    return 7;
  case 'e':
  case 'E':
    if (pedantic)
      pedwarn("non-ANSI-standard escape sequence, `\\%c'", c);
    return 27;
  case '(':
  case '{':
  case '[':
  case '%':
    if (pedantic)
      pedwarn("non-ANSI escape sequence `\\%c'", c);
    return c;
  default:
    // Only printable ASCII goes into the message as a character; anything else is shown by its
    // code. Either way the character stands for itself.
    if (c >= 040 && c < 0177)
      pedwarn("unknown escape sequence `\\%c'", c);
    else
      pedwarn("unknown escape sequence: `\\' followed by char code 0x%x", static_cast<unsigned>(c));
    return c;
  }
}

int yylex() {
  int c;
  // The lookahead left by an identifier comes before anything still in the stream.
  if (nextchar >= 0) {
    c = nextchar;
    nextchar = -1;
  } else {
    c = read_char();
  }

  for (;;) {
    if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\b') {
      c = read_char();
      continue;
    }
    // skip_white_space returns a character that starts a token or EOF, so the loop ends after it.
    if (c == '\n' || c == '\r' || c == '/' || c == '\\')
      c = skip_white_space(c);
    break;
  }

  // The number, character and operator routines count on the first character being in the buffer,
  // or write it again themselves.
  token_buffer[0] = static_cast<char>(c);
  token_buffer[1] = 0;

  switch (c) {
  case EOF:
    end_of_file = 1;
    token_buffer[0] = 0;
    return -1;

  case 0:
    // A NUL character: the parser's invalid token.
    return 1;

  case '$':
    // When dollars are allowed, '$' drops through to the identifier loop below.
    if (!dollars_in_ident)
      return '$';
    break;

  case 'L': {
    int c1 = read_char();
    if (c1 == '\'') {
      token_buffer[1] = '\'';
      return lex_char_constant(true);
    }
    if (c1 == '"') {
      token_buffer[1] = '"';
      return lex_string_constant(true);
    }
    // Just a name beginning with L: the lookahead goes back, and the loop below reads it again.
    unread_char(c1);
    break;
  }

  case '\'':
    return lex_char_constant(false);

  case '"':
    return lex_string_constant(false);

  case '!':
  case '%':
  case '&':
  case '*':
  case '+':
  case '-':
  case '/':
  case ':':
  case '<':
  case '=':
  case '>':
  case '^':
  case '|':
    return lex_operator(c);

  default:
    // '.' also comes this way, because only lex_number can tell ".5" from '.' and "...".
    if (std::isdigit(c) || c == '.')
      return lex_number(c);
    if (std::isalpha(c) || c == '_')
      break;
    return c;
  }

  // An identifier or reserved word.
  char *p = token_buffer;
  // c is still the first character here, so the loop stores it before reading on.
  while (std::isalnum(c) || c == '_' || (c == '$' && dollars_in_ident)) {
    if (p >= token_buffer + maxtoken)
      p = extend_token_buffer(p);
    *p++ = static_cast<char>(c);
    c = read_char();
  }
  *p = 0;
  nextchar = c;

  int value = IDENTIFIER;
  // Stays null for a reserved word whose code has no identifier, so no value of an earlier token
  // shows through.
  yylval.ttype = nullptr;
  if (const resword *ptr =
          is_reserved_word(token_buffer, static_cast<unsigned>(p - token_buffer))) {
    if (ptr->rid_code)
      yylval.ttype = ridpointers[ptr->rid_code];
    value = ptr->token;
    // The spellings with leading underscores are exempt from the warning.
    if (pedantic && (value == ASM_KEYWORD || value == TYPEOF || ptr->rid_code == rid_inline) &&
        token_buffer[0] != '_')
      pedwarn("ANSI does not permit the keyword `%s'", token_buffer);
  }

  if (value == IDENTIFIER) {
    yylval.ttype = get_identifier(token_buffer);
    // Asks for the declaration visible at this moment, so the same name can be TYPENAME in one
    // scope and IDENTIFIER in another where a variable hides the typedef.
    lastiddecl = lookup_name(yylval.ttype);
    if (lastiddecl != nullptr) {
      if (lastiddecl->code == type_decl) {
        value = TYPENAME;
      } else if (lastiddecl->code == var_decl && as_decl(lastiddecl)->ignored &&
                 lastiddecl->readonly && as_decl(lastiddecl)->initial != nullptr &&
                 as_decl(lastiddecl)->initial->code == string_cst) {
        // A predefined function-name variable stands for its string.
        tree init = as_decl(lastiddecl)->initial;
        // Builds a new node with the same contents, so the variable's own initializer is not
        // handed to the parser.
        tree string = build_string(as_string(init)->length, as_string(init)->pointer);
        string->type = init->type;
        yylval.ttype = string;
        value = STRING;
      }
    }
  }
  return value;
}

void yyerror(const char *msg) {
  char buf[200];
  const unsigned char first = static_cast<unsigned char>(token_buffer[0]);
  const char *suffix;
  char octal[40];
  // Tested first because at the end of input the token text is empty too and would be taken for a
  // NUL character.
  if (end_of_file) {
    suffix = " at end of input";
  } else if (first == 0) {
    suffix = " at null character";
  } else if (first == '"') {
    suffix = " before string constant";
  } else if (first == '\'') {
    suffix = " before character constant";
  } else if (first < 040 || first >= 0177) {
    std::snprintf(octal, sizeof octal, " before character 0%o", first);
    suffix = octal;
  } else {
    // This "%s" is meant for the second formatting step, in error, which fills it with the token
    // text. For the same reason msg must not contain a '%' of its own.
    suffix = " before `%s'";
  }
  std::snprintf(buf, sizeof buf, "%s%s", msg, suffix);
  error(buf, token_buffer);
}

void yyprint(FILE *file, int token, YYSTYPE value) {
  switch (token) {
  case IDENTIFIER:
  case TYPENAME:
  case OBJECTNAME:
    if (value.ttype != nullptr && value.ttype->code == identifier_node &&
        identifier_pointer(value.ttype) != nullptr)
      std::fprintf(file, " `%s'", identifier_pointer(value.ttype));
    break;
  case CONSTANT:
    // The low word is padded to eight digits and the high word is not, so 5 prints as 0x000000005.
    if (value.ttype != nullptr && value.ttype->code == integer_cst)
      std::fprintf(file, " 0x%x%08x", static_cast<uint32_t>(tree_int_cst_high(value.ttype)),
                   tree_int_cst_low(value.ttype));
    break;
  default:
    break;
  }
}
