// A table by small number (a register, a label, an insn uid) that a pass
// fills afresh many times over one function, for one loop or one block at a
// time, while the function's numbers grow with its size.  reset puts every
// entry back to the fill value at a cost that follows the entries written
// since the last reset, not the table's size: each entry reached through the
// writing operator[] is listed once, and only the listed ones are put back.
// Reads through the const operator[] or get list nothing; the storage always
// holds the true value of every entry, so data() can be handed to a walk that
// reads it as a plain array.
#pragma once

#include <cstddef>
#include <vector>

template <typename T> class cleared_table {
public:
  cleared_table() = default;
  explicit cleared_table(T fill) : fill_(fill) {}

  // size entries, every one the fill value.  The storage only grows.
  void reset(size_t size) {
    reset_with(size, [this](size_t) { return fill_; });
  }

  // size entries, entry i being fill_of(i) (the fill value of a table whose
  // entries start out different, such as a map of every register to itself).
  // A table reset this way is reset with the same fill_of every time: the
  // entries not written since the last reset keep the value it gave them.
  template <typename F> void reset_with(size_t size, F fill_of) {
    for (size_t i : written_) {
      values_[i] = fill_of(i);
      listed_[i] = 0;
    }
    written_.clear();
    if (size > values_.size()) {
      size_t old = values_.size();
      values_.resize(size);
      listed_.resize(size, 0);
      for (size_t i = old; i < size; i++)
        values_[i] = fill_of(i);
    }
    size_ = size;
  }

  // A copy of other's entries (over other's size, the two tables having one
  // fill value), at the cost of other's written entries.
  void assign_from(const cleared_table &other) {
    reset(other.size_);
    for (size_t i : other.written_)
      if (i < size_)
        (*this)[i] = other.values_[i];
  }

  size_t size() const { return size_; }
  T get(size_t i) const { return values_[i]; }
  const T &operator[](size_t i) const { return values_[i]; }
  // The entry, listed so that the next reset puts it back.
  T &operator[](size_t i) {
    if (!listed_[i]) {
      listed_[i] = 1;
      written_.push_back(i);
    }
    return values_[i];
  }
  T *data() { return values_.data(); }
  const T *data() const { return values_.data(); }
  // The entries reached through the writing operator[] since the last
  // reset, each once, in the order they were first reached.
  const std::vector<size_t> &written() const { return written_; }

private:
  T fill_{};
  size_t size_ = 0;
  std::vector<T> values_;
  std::vector<char> listed_;
  std::vector<size_t> written_;
};
