/*
 * Converts between UTF-8 bytes and strings of code points, and quotes, numbers, splits and
 * capitalises such strings. The functions share no state and may be called in any order. Encoding
 * replaces what it cannot represent, while decoding refuses the whole text at the first bad
 * sequence. OhneBytemarke and TextZeilen return views, so the caller's buffer must outlive their
 * results.
 */
#include "Text.h"

std::string NachUtf8(std::u32string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        // Replaced before the length is chosen, so U+FFFD itself goes out through the three-byte
        // branch.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // ä is U+00E4: the upper bits give 0xC0 | 3 = C3, the lower six 0x80 | 0x24 = A4.
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

std::optional<std::u32string> AusUtf8(std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        int folge = 0;
        char32_t c = 0;
        // Smallest value that needs this length; C0 80 decodes to 0, which is below 0x80 and so
        // refused as overlong.
        char32_t kleinster = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            folge = 1;
            c = b0 & 0x1Fu;
            kleinster = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            folge = 2;
            c = b0 & 0x0Fu;
            kleinster = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            folge = 3;
            c = b0 & 0x07u;
            kleinster = 0x10000;
        } else {
            // A continuation byte without a lead (80 to BF) or a byte from F8 up ends here.
            return std::nullopt;
        }
        // Keeps the loop below from reading past the end when the text stops inside a sequence; i
        // is below the size, so the subtraction cannot wrap.
        if (bytes.size() - i < static_cast<std::size_t>(folge) + 1)
            return std::nullopt;
        for (int k = 1; k <= folge; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (b & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (folge > 0 && (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            return std::nullopt;
        text.push_back(c);
        i += static_cast<std::size_t>(folge) + 1;
    }
    return text;
}

std::string_view OhneBytemarke(std::string_view bytes)
{
    // Drops one mark only; a second one stays and decodes to U+FEFF.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return bytes;
}

std::u32string Angefuehrt(std::u32string_view text)
{
    static constexpr char32_t Hex[] = U"0123456789ABCDEF";
    std::u32string ergebnis(U"„");
    for (const char32_t zeichen : text) {
        if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0)) {
            ergebnis += U"U+00";
            // Control characters lie below U+00A0, so two hex digits after the fixed 00 are
            // enough: U+0085 gives 8 and 5.
            ergebnis.push_back(Hex[zeichen >> 4]);
            ergebnis.push_back(Hex[zeichen & 0xF]);
        } else {
            ergebnis.push_back(zeichen);
        }
    }
    ergebnis += U"“";
    return ergebnis;
}

std::u32string Zahltext(std::int64_t zahl)
{
    std::u32string text;
    const bool negativ = zahl < 0;
    // Work on the negative side so that the smallest int64 needs no special case.
    std::int64_t rest = negativ ? zahl : -zahl;
    // The remainder of a negative number is 0 to -9, so subtracting it gives the digit: -42 yields
    // 2, then 4, then the sign. The body runs once even for 0, which gives "0".
    do {
        text.insert(text.begin(), static_cast<char32_t>(U'0' - rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (negativ)
        text.insert(text.begin(), U'-');
    return text;
}

std::vector<std::u32string_view> TextZeilen(std::u32string_view text)
{
    std::vector<std::u32string_view> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c != U'\n' && c != U'\r' && c != U'\u2028' && c != U'\u2029')
            continue;
        zeilen.push_back(text.substr(anfang, i - anfang));
        // Takes CR LF as one line end; LF CR still counts as two.
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < text.size())
        zeilen.push_back(text.substr(anfang));
    return zeilen;
}

char32_t AlphabetBuchstabe(char32_t zeichen)
{
    if (zeichen >= U'A' && zeichen <= U'Z')
        return zeichen;
    if (zeichen >= U'a' && zeichen <= U'z')
        return zeichen - U'a' + U'A';
    // Umlauts match only as single code points; a combining U+0308 after a plain A gives 0.
    switch (zeichen) {
    case U'Ä':
    case U'Ö':
    case U'Ü':
        return zeichen;
    case U'ä':
        return U'Ä';
    case U'ö':
        return U'Ö';
    case U'ü':
        return U'Ü';
    default:
        return 0;
    }
}
