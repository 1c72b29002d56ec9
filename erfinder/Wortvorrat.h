#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The word list of the puzzle inventor: words in the program's alphabet (A to Z,
// Ä, Ö, Ü), each once, in the order of the list.

// A word as the inventor takes it: every character brought into the alphabet as
// the input boxes do (lower case to capitals, ä ö ü to Ä Ö Ü); nullopt when the
// word is empty, has any other character (ß, digits, blanks, apostrophes,
// hyphens, accents), more than 15 letters or more than 10 distinct letters.
std::optional<std::u32string> ErfinderWort(std::u32string_view roh);

// The letters of the alphabet numbered: A to Z are 0 to 25, Ä, Ö, Ü are 26 to 28.
inline constexpr int Alphabetlaenge = 29;
std::uint8_t Buchstabennummer(char32_t buchstabe);
char32_t BuchstabeMitNummer(std::uint8_t nummer);

// Alphabet words (as ErfinderWort gives them) held compactly, since a list may
// have millions: each letter as its number in one byte, all words in one buffer,
// and where each ends; about the size of the list's file. A std::vector of
// std::u32string takes eight to ten times that (a string's object and its own
// block on the heap for nearly every word).
class TWortspeicher {
public:
    TWortspeicher() = default;
    // Not explicit, so that a vector of words can be passed where a list is
    // asked for. Throw std::invalid_argument when a word is not an alphabet word.
    TWortspeicher(const std::vector<std::u32string>& woerter);
    TWortspeicher(std::initializer_list<std::u32string> woerter);

    // Throws std::invalid_argument as the constructors do.
    void Anhaengen(std::u32string_view wort);

    std::size_t size() const { return enden.size(); }
    bool empty() const { return enden.empty(); }
    // The word's letters by number (Buchstabennummer), one a byte.
    std::string_view Nummern(std::size_t i) const
    {
        const std::size_t anfang = i == 0 ? 0 : enden[i - 1];
        return std::string_view(nummern).substr(anfang, enden[i] - anfang);
    }
    std::u32string Wort(std::size_t i) const;
    std::vector<std::u32string> Alle() const;
    // Memory in use (its buffers' capacities).
    std::size_t Bytes() const { return nummern.capacity() + enden.capacity() * sizeof(std::uint32_t); }

private:
    friend class TWortvorrat;
    // A word given by its letters' numbers, known to be an alphabet word.
    void Nehmen(std::string_view wort);

    std::string nummern;
    std::vector<std::uint32_t> enden;  // place after each word's last letter
};

// Builds the list line by line. A line is UTF-8; a UTF-8 byte order mark at the
// start of the first line is dropped (editors on Windows write one). What is given
// as a line may hold several: LF, CR LF, CR, U+2028 and U+2029 end lines, as in
// the input boxes. Blanks and tabs around the
// word are ignored, so are empty lines and lines starting with "#" (after the
// blanks). A line that gives no word (see ErfinderWort, or not UTF-8) is counted
// as skipped; a word equal to an earlier one after the conversion is counted as
// dropped, and the earlier keeps its place. The repeats are found by a table of
// places in the list (open addressing on the words' letters), four bytes for each
// of at most twice as many slots as words, not by copies of the words.
class TWortvorrat {
public:
    void ZeileNehmen(std::string_view zeile);

    const TWortspeicher& Liste() const { return liste; }
    std::vector<std::u32string> Woerter() const { return liste.Alle(); }
    std::size_t Uebersprungen() const { return uebersprungen; }
    // Of the skipped lines those that are not UTF-8 (a Latin-1 list gives many).
    std::size_t NichtUtf8() const { return nichtUtf8; }
    std::size_t Doppelte() const { return doppelte; }
    // Frees the table of repeats once the list is read (a line taken later builds
    // it again) and what the list's buffers hold beyond its words.
    void Abschliessen();

private:
    void EineZeile(std::string_view zeile);
    // Takes the word unless it is in the list; false when it was.
    bool Neu(const std::u32string& wort);

    TWortspeicher liste;
    std::vector<std::uint32_t> tafel;  // place in the list + 1 at the word's hash; 0: free
    bool ersteZeile = true;
    std::size_t uebersprungen = 0;
    std::size_t nichtUtf8 = 0;
    std::size_t doppelte = 0;
};
