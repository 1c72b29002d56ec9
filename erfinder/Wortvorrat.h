#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The word list of the puzzle inventor: words in the program's alphabet (A to Z,
// Ä, Ö, Ü), each once, in the order of the list.

// A word as the inventor takes it: every character brought into the alphabet as
// the input boxes do (lower case to capitals, ä ö ü to Ä Ö Ü); nullopt when the
// word is empty, has any other character (ß, digits, blanks, apostrophes,
// hyphens, accents), more than 15 letters or more than 10 distinct letters.
std::optional<std::u32string> ErfinderWort(std::u32string_view roh);

// Builds the list line by line. A line is UTF-8; a UTF-8 byte order mark at the
// start of the first line is dropped (editors on Windows write one). What is given
// as a line may hold several: LF, CR LF, CR, U+2028 and U+2029 end lines, as in
// the input boxes. Blanks and tabs around the
// word are ignored, so are empty lines and lines starting with "#" (after the
// blanks). A line that gives no word (see ErfinderWort, or not UTF-8) is counted
// as skipped; a word equal to an earlier one after the conversion is counted as
// dropped, and the earlier keeps its place.
class TWortvorrat {
public:
    void ZeileNehmen(std::string_view zeile);

    const std::vector<std::u32string>& Woerter() const { return woerter; }
    std::size_t Uebersprungen() const { return uebersprungen; }
    // Of the skipped lines those that are not UTF-8 (a Latin-1 list gives many).
    std::size_t NichtUtf8() const { return nichtUtf8; }
    std::size_t Doppelte() const { return doppelte; }

private:
    void EineZeile(std::string_view zeile);

    std::vector<std::u32string> woerter;
    std::unordered_set<std::u32string> bekannt;
    bool ersteZeile = true;
    std::size_t uebersprungen = 0;
    std::size_t nichtUtf8 = 0;
    std::size_t doppelte = 0;
};
