#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A list of words held in one block of characters and one end offset per word:
// a word costs its characters and eight bytes, however short it is, where a
// string object each would cost 32 bytes and more. Millions of one-letter
// summands thus take 12 bytes each.
class TWortliste {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::u32string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::u32string_view;

        const_iterator() = default;
        const_iterator(const TWortliste* liste, std::size_t i) : liste_(liste), i_(i) {}
        std::u32string_view operator*() const { return (*liste_)[i_]; }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator vorher = *this;
            ++i_;
            return vorher;
        }
        bool operator==(const const_iterator& andere) const { return i_ == andere.i_; }

    private:
        const TWortliste* liste_ = nullptr;
        std::size_t i_ = 0;
    };

    std::size_t size() const { return enden_.size(); }
    bool empty() const { return enden_.empty(); }
    std::u32string_view operator[](std::size_t i) const
    {
        const std::size_t anfang = i == 0 ? 0 : enden_[i - 1];
        return std::u32string_view(zeichen_).substr(anfang, enden_[i] - anfang);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(std::u32string_view wort)
    {
        zeichen_.append(wort);
        enden_.push_back(zeichen_.size());
    }
    // Room for so many words of so many characters in all.
    void reserve(std::size_t woerter, std::size_t zeichen)
    {
        enden_.reserve(woerter);
        zeichen_.reserve(zeichen);
    }
    // Empties the list and gives its memory back.
    void clear()
    {
        std::u32string().swap(zeichen_);
        std::vector<std::size_t>().swap(enden_);
    }

private:
    std::u32string zeichen_;
    std::vector<std::size_t> enden_;
};
