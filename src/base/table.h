// The one bounded array of the project.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>

namespace corvane {

// Stops a checked build with a message; does nothing in a release build.
void report_table_overrun(int index, int capacity);

// N slots at stable addresses. Address space is reserved at the first access and slots are built up to the highest
// one used, so the part never touched costs no memory. An index outside the table is a bug in the caller: a release
// build answers it with a blank scratch slot.
template <typename T, int N>
class Table {
public:
    constexpr Table() = default;
    Table(std::initializer_list<T> values) {
        for (const T& value : values) (*this)[built_] = value;
    }
    Table(const Table& other) { *this = other; }
    Table& operator=(const Table& other) {
        if (this == &other) return *this;
        for (int i = 0; i < other.built_; ++i) (*this)[i] = other.slots_[i];
        for (int i = other.built_; i < built_; ++i) slots_[i] = T();
        return *this;
    }
    ~Table() {
        if (!slots_) return;
        std::destroy_n(slots_, built_);
        std::allocator<T>().deallocate(slots_, N);
    }

    static constexpr int size() { return N; }
    static constexpr bool has(int index) { return index >= 0 && index < N; }

    T& operator[](int index) { return slot(index); }
    const T& operator[](int index) const { return slot(index); }

    // The slots `first` to `last`, both included; empty when `last` is below `first`.
    std::span<T> range(int first, int last) { return slots_between(first, last); }
    std::span<const T> range(int first, int last) const { return slots_between(first, last); }

    // Gives every slot its default again.
    void clear() { std::fill_n(slots_, built_, T()); }

private:
    T& slot(int index) const {
        if (static_cast<unsigned>(index) < static_cast<unsigned>(built_)) [[likely]]
            return slots_[index];
        return new_slot(index);
    }

    [[gnu::noinline]] T& new_slot(int index) const {
        if (!has(index)) {
            report_table_overrun(index, N);
            static T scratch;
            scratch = T();
            return scratch;
        }
        if (!slots_) slots_ = std::allocator<T>().allocate(N);
        for (; built_ <= index; ++built_) std::construct_at(slots_ + built_);
        return slots_[index];
    }

    std::span<T> slots_between(int first, int last) const {
        if (last < first) return {};
        if (!has(first) || !has(last)) {
            report_table_overrun(has(first) ? last : first, N);
            return slots_between(std::max(first, 0), std::min(last, N - 1));
        }
        slot(last);
        return {slots_ + first, slots_ + last + 1};
    }

    mutable T* slots_ = nullptr;
    mutable int built_ = 0;
};

}  // namespace corvane
