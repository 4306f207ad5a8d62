// Format-string checking: a call of a function known to take a printf- or
// scanf-style format (the standard ones, or those given the "format"
// attribute) has its literal format parsed and each conversion compared
// with the argument it consumes.  Only warnings; the call is not changed.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "c/c-tree.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "tree/tree.h"

namespace {

// Keeps a list of functions whose calls carry a format string and checks each such call's
// arguments against its literal format. Entries enter the list through record_function_format, for
// the standard functions and for later registrations alike, and check_function_format hands a call
// to check_format_info at the first entry that matches. That function walks the format text and
// the argument list side by side, so whatever takes an argument must advance both the list pointer
// and the argument number used in messages. The two conversion tables decide which type, flags and
// length letters each conversion accepts. The list must be filled before calls are checked, and a
// reset empties it.
struct format_function_entry {
  format_function_entry *next;
  tree function_name;
  // When set, this alone identifies the function in check_function_format; the plain name is
  // compared only for entries where it is null.
  tree asm_name;
  int scan_style;
  // Counted from 1, so fprintf, whose format follows the stream, has 2.
  int format_position;
  // Also counted from 1. Zero means the arguments are not visible in the call, as with vprintf:
  // the format's syntax is still checked, but no argument is consumed or compared.
  int first_checked_position;
};

format_function_entry *function_format_list;

// The next pointer is read before its entry is freed, and the head ends up null, so the standard
// functions have to be recorded again after a reset.
void reset_format_list() {
  while (function_format_list) {
    format_function_entry *next = function_format_list->next;
    std::free(function_format_list);
    function_format_list = next;
  }
}
state_reset_registration reset_formats(state_scope::translation_unit, reset_format_list,
                                       "format functions");

// The standard type a conversion expects: read when the check runs, since
// the nodes are made at start-up.
enum std_type {
  none,
  t_int,
  t_long,
  t_long_long,
  t_unsigned,
  t_long_unsigned,
  t_long_long_unsigned,
  t_short,
  t_short_unsigned,
  t_float,
  t_double,
  t_long_double,
  t_char,
  t_void,
  t_wchar,
  t_sizetype
};

// Returns null for none, which the checker takes to mean that the length letter does not go with
// the conversion.
tree type_node_of(std_type t) {
  switch (t) {
  case t_int:
    return integer_type_node;
  case t_long:
    return long_integer_type_node;
  case t_long_long:
    return long_long_integer_type_node;
  case t_unsigned:
    return unsigned_type_node;
  case t_long_unsigned:
    return long_unsigned_type_node;
  case t_long_long_unsigned:
    return long_long_unsigned_type_node;
  case t_short:
    return short_integer_type_node;
  case t_short_unsigned:
    return short_unsigned_type_node;
  case t_float:
    return float_type_node;
  case t_double:
    return double_type_node;
  case t_long_double:
    return long_double_type_node;
  case t_char:
    return char_type_node;
  case t_void:
    return void_type_node;
  case t_wchar:
    return wchar_type_node;
  case t_sizetype:
    return sizetype;
  case none:
    break;
  }
  return nullptr;
}

// One row serves all the letters in chars. pointer_count is how many pointer levels the argument
// must have around the wanted type. The five types are picked by length letter: no letter, h, l, q
// (also written ll) and L, with none marking a refused combination. allowed lists the accepted
// flags, plus w for a width, p for a precision, * for suppression and a for the scanf modifier.
struct format_conversion_row {
  const char *chars;
  int pointer_count;
  std_type nolen, hlen, llen, qlen, bigllen;
  const char *allowed;
};

// Types here are those after the default argument promotions: a short passed through an ellipsis
// arrives as int, so %hd wants t_int, and a float arrives as double, so %f wants t_double.
const format_conversion_row print_char_table[] = {
    {"di", 0, t_int, t_int, t_long, t_long_long, t_long_long, "-wp0 +"},
    {"oxX", 0, t_unsigned, t_unsigned, t_long_unsigned, t_long_long_unsigned, t_long_long_unsigned,
     "-wp0#"},
    {"u", 0, t_unsigned, t_unsigned, t_long_unsigned, t_long_long_unsigned, t_long_long_unsigned,
     "-wp0"},
    {"Z", 0, t_sizetype, none, none, none, none, "-wp0"},
    {"m", 0, t_void, none, none, none, none, "-wp"},
    {"feEgG", 0, t_double, none, none, none, t_long_double, "-wp0 +#"},
    {"c", 0, t_int, none, t_wchar, none, none, "-w"},
    {"C", 0, t_wchar, none, none, none, none, "-w"},
    {"s", 1, t_char, none, t_wchar, none, none, "-wp"},
    {"S", 1, t_wchar, none, none, none, none, "-wp"},
    {"p", 1, t_void, none, none, none, none, "-w"},
    {"n", 1, t_int, t_short, t_long, t_long_long, none, ""},
};

// Arguments here are pointers to the object to be stored, so no promotion hides its size: %hd
// wants a pointer to short, %f a pointer to float and %lf a pointer to double. %p stores a pointer
// and so needs two levels.
const format_conversion_row scan_char_table[] = {
    {"di", 1, t_int, t_short, t_long, t_long_long, t_long_long, "*"},
    {"ouxX", 1, t_unsigned, t_short_unsigned, t_long_unsigned, t_long_long_unsigned,
     t_long_long_unsigned, "*"},
    {"efgEG", 1, t_float, none, t_double, none, t_long_double, "*"},
    {"sc", 1, t_char, none, t_wchar, none, none, "*a"},
    {"[", 1, t_char, none, none, none, none, "*a"},
    {"C", 1, t_wchar, none, none, none, none, "*"},
    {"S", 1, t_wchar, none, none, none, none, "*"},
    {"p", 2, t_void, none, none, none, none, "*"},
    {"n", 1, t_int, t_short, t_long, t_long_long, none, ""},
};

// Shared by the width, precision and conversion checks. It holds no percent sign, so it can be
// passed to warning directly.
const char tfaff[] = "too few arguments for format";

// A message composed from the program's own text (a format may hold '%')
// and handed to warning as an argument, never as its format.
void format_warning(const char *fmt, ...) ZOL_PRINTF(1, 2);
void format_warning(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  // The measuring call uses up the list it is given, so it works on a copy and leaves ap intact
  // for the call that writes the text.
  va_list copy;
  va_copy(copy, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // One byte more than the text, for the terminator vsnprintf writes: a message of 5 characters
  // gets a buffer of 6 and is cut back to 5 below. A failed measurement (negative n) gives an
  // empty message.
  std::string message(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  std::vsnprintf(message.data(), message.size(), fmt, ap);
  va_end(ap);
  message.resize(static_cast<size_t>(n > 0 ? n : 0));
  warning("%s", message.c_str());
}

// Strips qualifiers, so that const char compares equal to char. The error mark is returned as it
// is, since it has no variant to read.
tree main_variant(tree t) {
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

bool integral(tree t) {
  return t->code == integer_type;
}

// A type's name is either an identifier or a type_decl that holds one. An unnamed type gives null,
// which callers must handle.
const char *type_name_text(tree t) {
  tree name = as_type(t)->name;
  if (name == nullptr)
    return nullptr;
  if (name->code == type_decl)
    name = as_decl(name)->name;
  return name ? identifier_pointer(name) : nullptr;
}

void check_format_info(const format_function_entry *info, tree params) {
  // Number of the argument last passed over. For printf("%d", x) it is 1 at the format, and x is
  // then reported as arg 2.
  int arg_num = 1;
  for (; arg_num < info->format_position; arg_num++) {
    if (params == nullptr)
      return;
    params = params->chain;
  }
  if (params == nullptr)
    return;
  tree format_tree = tree_value(params);
  params = params->chain;
  if (format_tree == nullptr)
    return;
  // Conversions wrapped around the literal would hide it from the tests below. Anything that is
  // not the address of a string constant by then is left unchecked without a message.
  while (format_tree->code == nop_expr)
    format_tree = tree_operand(format_tree, 0);
  if (format_tree->code == integer_cst && tree_int_cst_low(format_tree) == 0 &&
      tree_int_cst_high(format_tree) == 0) {
    warning("null format string");
    return;
  }
  if (format_tree->code != addr_expr)
    return;
  format_tree = tree_operand(format_tree, 0);
  if (format_tree->code != string_cst)
    return;
  const char *format_chars = as_string(format_tree)->pointer;
  // The length counts the terminating null, so an empty literal has length 1.
  int format_length = as_string(format_tree)->length;
  if (format_length <= 1)
    warning("zero-length format string");
  if (format_chars[format_length - 1] != 0) {
    warning("unterminated format string");
    return;
  }
  // Steps over arguments lying between the format and the first one to check. With fprintf's 2 and
  // 3 it does nothing, and neither does it when the first checked position is 0.
  while (arg_num + 1 < info->first_checked_position) {
    if (params == nullptr)
      return;
    params = params->chain;
    arg_num++;
  }
  // Kept so that an operand number such as %2$s can count from the first checked argument again.
  tree first_fillin_param = params;
  bool has_operand_number = false;
  const char *p = format_chars;
  const bool scan = info->scan_style != 0;

  while (true) {
    // A normal end is only reached here, so the error paths below that stop at the null just
    // continue without stepping past it. For "ab\0c" the length is 5 and the walk stops at offset
    // 2 instead of 4, hence the embedded null warning; text beyond it is not examined.
    if (*p == 0) {
      if (p - format_chars != format_length - 1)
        warning("embedded `\\0' in format");
      // Operand numbers may take arguments in any order, so leftovers after the last conversion
      // prove nothing once one has been used.
      if (info->first_checked_position != 0 && params != nullptr && !has_operand_number)
        warning("too many arguments for format");
      return;
    }
    if (*p++ != '%')
      continue;
    if (*p == 0) {
      warning("spurious trailing `%%' in format");
      continue;
    }
    if (*p == '%') {
      ++p;
      continue;
    }
    // At most the five distinct flags, each possibly repeated: the list keeps
    // what fits and the repeat warning still sees every flag.
    char flag_chars[8] = {0};
    size_t nflags = 0;
    bool suppressed = false, wide = false, precise = false;
    if (scan) {
      if (*p == '*') {
        suppressed = true;
        ++p;
      }
      while (*p >= '0' && *p <= '9')
        ++p;
    } else {
      // Leading digits may be an operand number or a zero flag and width, so q looks ahead and p
      // moves only if a $ follows. In %2$s the list restarts and advances once; in %08d p stays
      // put, and 0 is then read as a flag and 8 as the width.
      if (*p >= '0' && *p <= '9') {
        const char *q = p;
        while (*q >= '0' && *q <= '9')
          ++q;
        if (*q == '$') {
          long opnum = std::strtol(p, nullptr, 10);
          p = q + 1;
          has_operand_number = true;
          params = first_fillin_param;
          for (long k = 1; k < opnum && params != nullptr; k++)
            params = params->chain;
          if (opnum == 0 || params == nullptr) {
            warning("operand number out of range in format");
            return;
          }
        }
      }
      // The null test is needed because strchr also finds the terminator of the string it
      // searches.
      while (*p != 0 && std::strchr(" +#0-", *p) != nullptr) {
        if (std::memchr(flag_chars, *p, nflags) != nullptr)
          format_warning("repeated `%c' flag in format", *p);
        if (nflags < sizeof flag_chars - 1)
          flag_chars[nflags++] = *p;
        ++p;
      }
      auto has_flag = [&](char c) { return std::memchr(flag_chars, c, nflags) != nullptr; };
      if (has_flag(' ') && has_flag('+'))
        warning("use of both ` ' and `+' flags in format");
      if (has_flag('0') && has_flag('-'))
        warning("use of both `0' and `-' flags in format");
      // A starred width takes its own argument ahead of the converted value: in printf("%*d", w,
      // x), w is arg 2 and x is arg 3.
      if (*p == '*') {
        wide = true;
        ++p;
        if (info->first_checked_position != 0) {
          if (params == nullptr) {
            warning(tfaff);
            return;
          }
          tree cur = tree_value(params);
          params = params->chain;
          ++arg_num;
          if (main_variant(cur->type) != integer_type_node &&
              main_variant(cur->type) != unsigned_type_node)
            format_warning("field width is not type int (arg %d)", arg_num);
        }
      } else {
        while (*p >= '0' && *p <= '9') {
          wide = true;
          ++p;
        }
      }
      if (*p == '.') {
        precise = true;
        ++p;
        if (*p != '*' && !(*p >= '0' && *p <= '9'))
          warning("`.' not followed by `*' or digit in format");
        // A starred precision is consumed after the width's argument and before the value.
        if (*p == '*') {
          ++p;
          if (info->first_checked_position != 0) {
            if (params == nullptr) {
              warning(tfaff);
              return;
            }
            tree cur = tree_value(params);
            params = params->chain;
            ++arg_num;
            if (main_variant(cur->type) != integer_type_node)
              format_warning("field width is not type int (arg %d)", arg_num);
          }
        } else {
          while (*p >= '0' && *p <= '9')
            ++p;
        }
      }
    }
    char length_char = 0;
    if (*p == 'h' || *p == 'l' || *p == 'q' || *p == 'L') {
      length_char = *p++;
      // A doubled l is folded into q, so %lld and %qd read the same table column.
      if (length_char == 'l' && *p == 'l') {
        length_char = 'q';
        ++p;
      }
    }
    bool aflag = false;
    // Consumed for both families; whether the conversion accepts it is decided once its row is
    // known.
    if (*p == 'a') {
      aflag = true;
      ++p;
    }
    if (suppressed && length_char != 0)
      format_warning("use of `*' and `%c' together in format", length_char);
    char format_char = *p;
    if (format_char == 0) {
      warning("conversion lacks type at end of format");
      continue;
    }
    ++p;
    const format_conversion_row *row = nullptr;
    const format_conversion_row *table = scan ? scan_char_table : print_char_table;
    size_t rows = scan ? std::size(scan_char_table) : std::size(print_char_table);
    // format_char cannot be null here, or strchr would match the terminator of the first row.
    for (size_t k = 0; k < rows; k++)
      if (std::strchr(table[k].chars, format_char) != nullptr) {
        row = &table[k];
        break;
      }
    if (row == nullptr) {
      // Bytes above 127 turn negative as signed char and so go to the hexadecimal message, where
      // the unsigned cast keeps 0xe9 from being printed sign-extended.
      signed char sc = static_cast<signed char>(format_char);
      if (sc >= 32 && sc < 127)
        format_warning("unknown conversion type character `%c' in format", format_char);
      else
        format_warning("unknown conversion type character 0x%x in format",
                       static_cast<unsigned char>(format_char));
      continue;
    }
    // The scanf branch leaves wide and precise false, so its rows need no w or p.
    if (wide && std::strchr(row->allowed, 'w') == nullptr)
      format_warning("width used with `%c' format", format_char);
    if (precise && std::strchr(row->allowed, 'p') == nullptr)
      format_warning("precision used with `%c' format", format_char);
    if (aflag && std::strchr(row->allowed, 'a') == nullptr)
      format_warning("`a' flag used with `%c' format", format_char);
    if (scan && format_char == '[') {
      if (*p == '^')
        ++p;
      // A ] that comes first in the set, or right after ^, is a member and not the end, as in
      // %[]abc].
      if (*p == ']')
        ++p;
      while (*p != 0 && *p != ']')
        ++p;
      if (*p == 0)
        warning("no closing `]' for `%%[' format");
    }
    // A suppressed conversion stores nothing, so it must leave before an argument is consumed.
    if (suppressed) {
      if (std::strchr(row->allowed, '*') == nullptr)
        format_warning("suppression of `%c' conversion in format", format_char);
      continue;
    }
    for (size_t k = 0; k < nflags; k++)
      if (std::strchr(row->allowed, flag_chars[k]) == nullptr)
        format_warning("flag `%c' used with type `%c'", flag_chars[k], format_char);
    if (precise && std::memchr(flag_chars, '0', nflags) != nullptr &&
        std::strchr("diouxX", format_char) != nullptr && format_char != 'X')
      format_warning("precision and `0' flag not both allowed with `%c' format", format_char);
    std_type wanted_kind;
    switch (length_char) {
    case 'h':
      wanted_kind = row->hlen;
      break;
    case 'l':
      wanted_kind = row->llen;
      break;
    case 'q':
      wanted_kind = row->qlen;
      break;
    case 'L':
      wanted_kind = row->bigllen;
      break;
    default:
      wanted_kind = row->nolen;
      break;
    }
    // Every row has a type for the case without a length letter, so a null here comes from a
    // letter the row refuses. The walk goes on after the warning so that the argument is still
    // consumed and later ones stay aligned.
    tree wanted_type = type_node_of(wanted_kind);
    if (wanted_type == nullptr)
      format_warning("use of `%c' length character with `%c' type character", length_char,
                     format_char);
    if (info->first_checked_position == 0)
      continue;
    // Printf's %m is the conversion that takes no argument.
    if (row->pointer_count == 0 && wanted_kind == t_void)
      continue;
    if (params == nullptr) {
      warning(tfaff);
      return;
    }
    tree cur_param = tree_value(params);
    params = params->chain;
    ++arg_num;
    tree cur_type = cur_param->type;
    bool all_pointers = true;
    // Peels one pointer per required level, so that what is compared is the pointed-to type: for
    // scanf's %d, an int * becomes int. Erroneous arguments draw no message here.
    for (int k = 0; k < row->pointer_count; k++) {
      if (cur_type->code == pointer_type) {
        cur_type = cur_type->type;
        continue;
      }
      if (cur_type != error_mark_node)
        format_warning("format argument is not a %s (arg %d)",
                       row->pointer_count == 1 ? "pointer" : "pointer to a pointer", arg_num);
      all_pointers = false;
      break;
    }
    if (!all_pointers || wanted_type == nullptr || cur_type == error_mark_node)
      continue;
    if (main_variant(cur_type) == wanted_type)
      continue;
    // Once the pointer levels are right, %p accepts a pointer to anything.
    if (wanted_kind == t_void && row->pointer_count > 0)
      continue;
    // A difference in signedness alone is not reported: an unsigned int given to %d is compared
    // again as int. cur_type keeps the converted type, which is what the later message names.
    if (integral(wanted_type) && integral(cur_type)) {
      tree converted = wanted_type->unsigned_flag ? unsigned_type(cur_type) : signed_type(cur_type);
      cur_type = converted;
      if (main_variant(converted) == wanted_type)
        continue;
    }
    // Plain char is a type distinct from both signed char and unsigned char, so all three are
    // accepted explicitly for %s.
    if (wanted_type == char_type_node && (main_variant(cur_type) == signed_char_type_node ||
                                          main_variant(cur_type) == unsigned_char_type_node))
      continue;
    const char *this_name = type_name_text(wanted_type);
    const char *that_name = nullptr;
    if (as_type(cur_type)->name != nullptr && !integral(cur_type) &&
        !(cur_type->code == pointer_type && integral(cur_type->type)))
      that_name = type_name_text(cur_type);
    if (that_name == nullptr)
      that_name = cur_type->code == pointer_type ? "pointer" : "different type";
    // Integer types of equal precision can still differ, as int and long do on some targets. Only
    // then is the argument's own name given; otherwise the message says "different type".
    if (integral(wanted_type) && integral(cur_type) &&
        as_type(wanted_type)->precision == as_type(cur_type)->precision &&
        as_type(cur_type)->name != nullptr && as_type(cur_type)->name->code == type_decl)
      that_name = type_name_text(cur_type);
    // Identical names would give a message that tells the user nothing, so it is dropped.
    if (this_name != nullptr && std::strcmp(this_name, that_name) != 0)
      format_warning("%s format, %s arg (arg %d)", this_name, that_name, arg_num);
  }
}

} // namespace

// A repeated name and assembler name pair updates its entry in place; a new pair goes to the front
// of the list and is therefore found first. Names are compared as nodes, not by spelling.
void record_function_format(tree name, tree assembler_name, int is_scan, int format_num,
                            int first_arg_num) {
  format_function_entry *info = function_format_list;
  for (; info; info = info->next)
    if (info->function_name == name && info->asm_name == assembler_name)
      break;
  if (info == nullptr) {
    info = static_cast<format_function_entry *>(xmalloc(sizeof(format_function_entry)));
    info->next = function_format_list;
    function_format_list = info;
    info->function_name = name;
    info->asm_name = assembler_name;
  }
  info->scan_style = is_scan;
  info->format_position = format_num;
  info->first_checked_position = first_arg_num;
}

// The last three arguments are the scanf flag, the format's position and the first position to
// check. The v forms pass 0 last because their values sit in a va_list.
void init_function_format_info() {
  record_function_format(get_identifier("printf"), nullptr, 0, 1, 2);
  record_function_format(get_identifier("fprintf"), nullptr, 0, 2, 3);
  record_function_format(get_identifier("sprintf"), nullptr, 0, 2, 3);
  record_function_format(get_identifier("scanf"), nullptr, 1, 1, 2);
  record_function_format(get_identifier("fscanf"), nullptr, 1, 2, 3);
  record_function_format(get_identifier("sscanf"), nullptr, 1, 2, 3);
  record_function_format(get_identifier("vprintf"), nullptr, 0, 1, 0);
  record_function_format(get_identifier("vfprintf"), nullptr, 0, 2, 0);
  record_function_format(get_identifier("vsprintf"), nullptr, 0, 2, 0);
}

// Stops at the first match, so a call is checked against one entry at most, and a call that
// matches none is ignored.
void check_function_format(tree name, tree assembler_name, tree params) {
  for (format_function_entry *info = function_format_list; info; info = info->next) {
    if (info->asm_name ? info->asm_name == assembler_name : info->function_name == name) {
      check_format_info(info, params);
      return;
    }
  }
}
