// Writes the constant tables of the extended floating-point format: the
// powers of ten 10^4096 ... 10^1 and their reciprocals, and the constants
// 0, 1/2, 1, 2, 32, ln 2, sqrt 2 and pi.  Every entry is the exact value
// rounded to the nearest 80-bit significand, ties to even, computed with
// exact big-integer arithmetic.
//
// Usage: gen-real-tables OUTPUT.cpp

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Unsigned big integer, 32-bit limbs, least significant first, no leading
// zero limbs.
struct big {
  std::vector<uint32_t> w;
};

void trim(big &a) {
  while (!a.w.empty() && a.w.back() == 0)
    a.w.pop_back();
}

big from_u32(uint32_t v) {
  big r;
  if (v != 0)
    r.w.push_back(v);
  return r;
}

int bit_length(const big &a) {
  if (a.w.empty())
    return 0;
  int n = static_cast<int>(a.w.size() - 1) * 32;
  uint32_t top = a.w.back();
  while (top != 0) {
    ++n;
    top >>= 1;
  }
  return n;
}

int bit(const big &a, int i) {
  size_t limb = static_cast<size_t>(i) / 32;
  if (i < 0 || limb >= a.w.size())
    return 0;
  return (a.w[limb] >> (i % 32)) & 1;
}

int compare(const big &a, const big &b) {
  if (a.w.size() != b.w.size())
    return a.w.size() < b.w.size() ? -1 : 1;
  for (size_t i = a.w.size(); i-- > 0;)
    if (a.w[i] != b.w[i])
      return a.w[i] < b.w[i] ? -1 : 1;
  return 0;
}

big add(const big &a, const big &b) {
  big r;
  uint64_t carry = 0;
  for (size_t i = 0; i < a.w.size() || i < b.w.size() || carry; ++i) {
    uint64_t s = carry;
    if (i < a.w.size())
      s += a.w[i];
    if (i < b.w.size())
      s += b.w[i];
    r.w.push_back(static_cast<uint32_t>(s));
    carry = s >> 32;
  }
  trim(r);
  return r;
}

// a - b, requires a >= b.
big sub(const big &a, const big &b) {
  big r;
  int64_t borrow = 0;
  for (size_t i = 0; i < a.w.size(); ++i) {
    int64_t d = static_cast<int64_t>(a.w[i]) - borrow - (i < b.w.size() ? b.w[i] : 0);
    borrow = d < 0;
    r.w.push_back(static_cast<uint32_t>(d + (borrow << 32)));
  }
  trim(r);
  return r;
}

big mul(const big &a, const big &b) {
  big r;
  r.w.assign(a.w.size() + b.w.size() + 1, 0);
  for (size_t i = 0; i < a.w.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.w.size(); ++j) {
      uint64_t t = static_cast<uint64_t>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
      r.w[i + j] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
    for (size_t k = i + b.w.size(); carry; ++k) {
      uint64_t t = static_cast<uint64_t>(r.w[k]) + carry;
      r.w[k] = static_cast<uint32_t>(t);
      carry = t >> 32;
    }
  }
  trim(r);
  return r;
}

big shl(const big &a, int n) {
  big r;
  r.w.assign(static_cast<size_t>(n / 32), 0);
  int s = n % 32;
  uint32_t carry = 0;
  for (uint32_t limb : a.w) {
    r.w.push_back(s ? (limb << s) | carry : limb);
    carry = s ? limb >> (32 - s) : 0;
  }
  r.w.push_back(carry);
  trim(r);
  return r;
}

big div_small(const big &a, uint32_t d) {
  big r;
  r.w.assign(a.w.size(), 0);
  uint64_t rem = 0;
  for (size_t i = a.w.size(); i-- > 0;) {
    uint64_t cur = (rem << 32) | a.w[i];
    r.w[i] = static_cast<uint32_t>(cur / d);
    rem = cur % d;
  }
  trim(r);
  return r;
}

// Quotient and remainder of a / b by binary long division.
void divmod(const big &a, const big &b, big &q, big &r) {
  q = big();
  r = big();
  for (int i = bit_length(a) - 1; i >= 0; --i) {
    r = shl(r, 1);
    if (bit(a, i)) {
      if (r.w.empty())
        r.w.push_back(0);
      r.w[0] |= 1;
    }
    q = shl(q, 1);
    if (compare(r, b) >= 0) {
      r = sub(r, b);
      if (q.w.empty())
        q.w.push_back(0);
      q.w[0] |= 1;
    }
  }
}

big power(uint32_t base, int n) {
  big r = from_u32(1);
  big b = from_u32(base);
  for (int i = 0; i < n; ++i)
    r = mul(r, b);
  return r;
}

using etype = uint16_t[6];

// num / den rounded to an 80-bit significand S with its leading bit set, as
// the six words of the format: value = S * 2^(E - 16383 - 79).
void round_to_etype(const big &num, const big &den, etype out) {
  // Scale by 2^s so that the quotient lies in [2^79, 2^80).
  int s = 80 - (bit_length(num) - bit_length(den));
  big q, r;
  for (;;) {
    big n = s >= 0 ? shl(num, s) : num;
    big d = s >= 0 ? den : shl(den, -s);
    divmod(n, d, q, r);
    int len = bit_length(q);
    if (len == 80) {
      // Round to nearest, ties to even.
      int c = compare(shl(r, 1), d);
      if (c > 0 || (c == 0 && bit(q, 0)))
        q = add(q, from_u32(1));
      if (bit_length(q) > 80) {
        q = div_small(q, 2);
        --s;
      }
      break;
    }
    s += 80 - len;
  }
  int e = 16383 + 79 - s;
  for (int i = 0; i < 5; ++i)
    out[i] = static_cast<uint16_t>(q.w.size() > static_cast<size_t>(i / 2)
                                       ? q.w[static_cast<size_t>(i / 2)] >> (16 * (i % 2))
                                       : 0);
  out[5] = static_cast<uint16_t>(e);
}

// Fixed-point computations carry this many fraction bits.
constexpr int frac_bits = 320;

// atan(1/x) * 2^frac_bits, truncated term by term.
big atan_inverse(uint32_t x) {
  big one = shl(from_u32(1), frac_bits);
  big pos, neg;
  big power_term = div_small(one, x); // 1 / x^(2k+1)
  uint32_t x2 = x * x;
  for (uint32_t k = 0; !power_term.w.empty(); ++k) {
    big term = div_small(power_term, 2 * k + 1);
    if (k % 2 == 0)
      pos = add(pos, term);
    else
      neg = add(neg, term);
    power_term = div_small(power_term, x2);
  }
  return sub(pos, neg);
}

void emit(FILE *f, const char *name, const etype e) {
  std::fprintf(
      f, "const uint16_t %s[etype_words] = {0x%04x, 0x%04x, 0x%04x, 0x%04x, 0x%04x, 0x%04x};\n",
      name, e[0], e[1], e[2], e[3], e[4], e[5]);
}

void emit_row(FILE *f, const etype e, const char *comment) {
  std::fprintf(f, "    {0x%04x, 0x%04x, 0x%04x, 0x%04x, 0x%04x, 0x%04x}, // %s\n", e[0], e[1], e[2],
               e[3], e[4], e[5], comment);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 1;
  }
  FILE *f = std::fopen(argv[1], "w");
  if (!f) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(f, "// Generated by gen-real-tables: do not edit.\n\n");
  std::fprintf(f, "#include \"real/real.h\"\n\n");

  big one = from_u32(1);
  etype e;
  for (int i = 0; i < 6; ++i)
    e[i] = 0;
  emit(f, "ezero", e);
  round_to_etype(one, from_u32(2), e);
  emit(f, "ehalf", e);
  round_to_etype(one, one, e);
  emit(f, "eone", e);
  round_to_etype(from_u32(2), one, e);
  emit(f, "etwo", e);
  round_to_etype(from_u32(32), one, e);
  emit(f, "e32", e);

  big scale = shl(one, frac_bits);
  // ln 2 = sum over k >= 1 of 1 / (k 2^k).
  big ln2;
  for (uint32_t k = 1; k < frac_bits; ++k)
    ln2 = add(ln2, div_small(shl(one, frac_bits - static_cast<int>(k)), k));
  round_to_etype(ln2, scale, e);
  emit(f, "elog2", e);

  // sqrt 2, bit by bit: the largest r with r^2 <= 2 * 2^(2 frac_bits).
  big two_scaled = shl(from_u32(2), 2 * frac_bits);
  big root;
  for (int i = frac_bits + 1; i >= 0; --i) {
    big trial = add(root, shl(one, i));
    if (compare(mul(trial, trial), two_scaled) <= 0)
      root = trial;
  }
  round_to_etype(root, scale, e);
  emit(f, "esqrt2", e);

  // pi = 16 atan(1/5) - 4 atan(1/239).
  big pi = sub(shl(atan_inverse(5), 4), shl(atan_inverse(239), 2));
  round_to_etype(pi, scale, e);
  emit(f, "epi", e);

  std::fprintf(f, "\nconst uint16_t etens[13][etype_words] = {\n");
  std::vector<big> powers;
  for (int k = 0; k < 13; ++k)
    powers.push_back(power(10, 1 << (12 - k)));
  for (int k = 0; k < 13; ++k) {
    round_to_etype(powers[static_cast<size_t>(k)], one, e);
    std::string c = "10^" + std::to_string(1 << (12 - k));
    emit_row(f, e, c.c_str());
  }
  std::fprintf(f, "};\n\nconst uint16_t emtens[13][etype_words] = {\n");
  for (int k = 0; k < 13; ++k) {
    round_to_etype(one, powers[static_cast<size_t>(k)], e);
    std::string c = "10^-" + std::to_string(1 << (12 - k));
    emit_row(f, e, c.c_str());
  }
  std::fprintf(f, "};\n");
  if (std::fclose(f) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
