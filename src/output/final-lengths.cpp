// Step "shorten-branch": requires reload, prologue; leaves lengths (driver/passes.def).
// Insn lengths and branch shortening: a length and an address for every
// insn of the function, in instructions from its start.

#include <algorithm>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "output/final.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/recog.h"
#include "tree/storage.h"

// Builds two tables indexed by insn uid, one of lengths and one of addresses, and answers queries
// from them. shorten_branches sizes the tables from the chain it is given, fills them with default
// lengths in a first walk, then repeats a second walk that measures the variable-length insns
// again until no length changes. get_attr_length and insn_address_of read the result. An insn
// without an entry gets a length worked out from its pattern, or -1 as its address. The table
// memory comes from oballoc, so the reset hooks only drop pointers and free nothing.
int16_t *insn_lengths;
int32_t *insn_addresses;
int insn_current_address;

namespace {

// Entries in the tables: insns made after them (split in the final pass)
// are measured from the attribute.
int table_size;

void reset_lengths() {
  table_size = 0;
  insn_lengths = nullptr;
  insn_addresses = nullptr;
  insn_current_address = 0;
}
state_reset_registration reset_lengths_registration(state_scope::function, reset_lengths,
                                                    "insn lengths");
// The lengths of a finished function are not read again.
state_reset_registration forget_lengths_registration(state_scope::function_exit, init_insn_lengths,
                                                     "insn lengths");

int asm_length(rtx insn) {
  return asm_insn_count(insn_pattern(insn)) * insn_default_length(insn);
}

bool real_insn_kind(rtx insn) {
  rtx_code c = get_code(insn);
  return c == INSN || c == JUMP_INSN || c == CALL_INSN;
}

} // namespace

int asm_insn_count(rtx body) {
  const char *templ = get_code(body) == ASM_INPUT
                          ? xstr(body, 0)
                          : decode_asm_operands(body, nullptr, nullptr, nullptr, nullptr);
  // The count is one more than the number of separators: "a;b\nc" gives 3, and an empty template
  // still gives 1.
  int count = 1;
  for (; *templ; templ++)
    if (*templ == ';' || *templ == '\n')
      count++;
  return count;
}

// get_attr_length tests this pointer, so from here on it works lengths out from the insn itself.
void init_insn_lengths() {
  insn_lengths = nullptr;
}

void shorten_branches(rtx first) {
  int max_uid = 0;
  for (rtx p = first; p; p = insn_next(p)) {
    if (insn_uid(p) > max_uid)
      max_uid = insn_uid(p);
    // The elements of a sequence are older than it; count them anyway.
    if (get_code(p) == INSN && get_code(insn_pattern(p)) == SEQUENCE)
      for (int i = 0; i < xveclen(insn_pattern(p), 0); i++)
        if (insn_uid(xvecexp(insn_pattern(p), 0, i)) > max_uid)
          max_uid = insn_uid(xvecexp(insn_pattern(p), 0, i));
  }
  // Uids index the tables directly, so the largest one needs a slot of its own: a maximum of 7
  // gives 8 entries.
  size_t n = static_cast<size_t>(max_uid) + 1;
  table_size = max_uid + 1;
  insn_lengths = reinterpret_cast<int16_t *>(oballoc(static_cast<int>(n * sizeof(int16_t))));
  insn_addresses = reinterpret_cast<int32_t *>(oballoc(static_cast<int>(n * sizeof(int32_t))));
  char *varying = oballoc(static_cast<int>(n));
  // Uids that do not occur in the chain leave gaps in the tables; clearing makes those read as 0.
  std::memset(insn_lengths, 0, n * sizeof(int16_t));
  std::memset(insn_addresses, 0, n * sizeof(int32_t));
  std::memset(varying, 0, n);

  insn_current_address = 0;
  // The first walk gives each insn in the chain a provisional address, those further down
  // included, before the second loop measures anything.
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    int uid = insn_uid(insn);
    insn_addresses[uid] = insn_current_address;
    insn_lengths[uid] = 0;
    varying[uid] = 0;
    // Notes, labels and barriers keep length 0, so they share the address of whatever follows
    // them.
    if (!real_insn_kind(insn))
      continue;
    rtx body = insn_pattern(insn);
    if (get_code(body) == ADDR_VEC || get_code(body) == ADDR_DIFF_VEC)
      continue;
    if (get_code(body) == USE || get_code(body) == CLOBBER)
      continue;
    // An asm's length is fixed by its text; varying stays 0 and the second loop does not measure
    // it again.
    if (asm_noperands(body) >= 0)
      insn_lengths[uid] = static_cast<int16_t>(asm_length(insn));
    else if (get_code(body) == SEQUENCE) {
      // Elements can vary only when the first one has delay slots. With lengths 1 and 1 at address
      // 10, they get addresses 10 and 11 and the sequence gets length 2.
      int slots = const_num_delay_slots(xvecexp(body, 0, 0));
      int total = 0;
      for (int i = 0; i < xveclen(body, 0); i++) {
        rtx elem = xvecexp(body, 0, i);
        int euid = insn_uid(elem);
        int len =
            asm_noperands(insn_pattern(elem)) >= 0 ? asm_length(elem) : insn_default_length(elem);
        insn_lengths[euid] = static_cast<int16_t>(len);
        if (slots) {
          varying[euid] = static_cast<char>(insn_variable_length_p(elem));
          // One varying element marks the whole sequence, because the second loop looks only at
          // the flag of the insn in the chain.
          if (varying[euid])
            varying[uid] = 1;
          insn_addresses[euid] = insn_current_address + total;
        } else
          varying[euid] = 0;
        total += len;
      }
      insn_lengths[uid] = static_cast<int16_t>(total);
    } else {
      insn_lengths[uid] = static_cast<int16_t>(insn_default_length(insn));
      varying[uid] = static_cast<char>(insn_variable_length_p(insn));
    }
    insn_current_address += insn_lengths[uid];
  }

  bool changed;
  // When an insn at address 5 grows from 1 to 3, everything after it moves by 2. That can put
  // other branches out of reach, so any growth forces another full walk.
  do {
    changed = false;
    insn_current_address = 0;
    for (rtx insn = first; insn; insn = insn_next(insn)) {
      int uid = insn_uid(insn);
      // Fixed-length insns get their address rewritten too, since an earlier insn may have grown.
      insn_addresses[uid] = insn_current_address;
      if (!varying[uid]) {
        insn_current_address += insn_lengths[uid];
        continue;
      }
      int new_length;
      if (get_code(insn) == INSN && get_code(insn_pattern(insn)) == SEQUENCE) {
        rtx body = insn_pattern(insn);
        new_length = 0;
        for (int i = 0; i < xveclen(body, 0); i++) {
          rtx elem = xvecexp(body, 0, i);
          int euid = insn_uid(elem);
          // The element's address is brought up to date before its length is asked for.
          insn_addresses[euid] = insn_current_address;
          // A length only grows, so the lengths settle.
          int len = varying[euid] ? std::max<int>(insn_current_length(elem), insn_lengths[euid])
                                  : insn_lengths[euid];
          if (len != insn_lengths[euid]) {
            insn_lengths[euid] = static_cast<int16_t>(len);
            changed = true;
          }
          insn_current_address += len;
          new_length += len;
        }
      } else {
        new_length = std::max<int>(insn_current_length(insn), insn_lengths[uid]);
        insn_current_address += new_length;
      }
      if (new_length != insn_lengths[uid]) {
        insn_lengths[uid] = static_cast<int16_t>(new_length);
        changed = true;
      }
    }
  } while (changed);
}

int32_t insn_address_of(rtx insn) {
  return insn_addresses && insn_uid(insn) < table_size ? insn_addresses[insn_uid(insn)] : -1;
}

int get_attr_length(rtx insn) {
  // The bound matters as much as the null test: a uid at or above table_size would read past the
  // table.
  if (insn_lengths && insn_uid(insn) < table_size)
    return insn_lengths[insn_uid(insn)];
  switch (get_code(insn)) {
  case INSN: {
    rtx body = insn_pattern(insn);
    if (get_code(body) == USE || get_code(body) == CLOBBER)
      return 0;
    if (get_code(body) == ASM_INPUT || asm_noperands(body) >= 0)
      return asm_length(insn);
    // Elements are looked up one by one, so each uses its table entry if it has one.
    if (get_code(body) == SEQUENCE) {
      int total = 0;
      for (int i = 0; i < xveclen(body, 0); i++)
        total += get_attr_length(xvecexp(body, 0, i));
      return total;
    }
    return insn_default_length(insn);
  }
  case CALL_INSN:
    return insn_default_length(insn);
  case JUMP_INSN: {
    rtx_code c = get_code(insn_pattern(insn));
    // A jump table is a JUMP_INSN whose pattern is the vector; it counts as 0, as in
    // shorten_branches.
    return c == ADDR_VEC || c == ADDR_DIFF_VEC ? 0 : insn_default_length(insn);
  }
  default:
    return 0;
  }
}
