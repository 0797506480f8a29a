#include "Engine/Text/LineBreaker.h"

#include "Engine/Base/Log.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace gfx {

namespace {

using Iterator = std::unique_ptr<icu::BreakIterator>;
using Boundaries = std::vector<std::size_t>; // byte offsets after the first, ending with the size

Iterator openLineIterator(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    Iterator iterator(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) {
        logError("text: no line breaking for %s: %s", locale, u_errorName(status));
        return nullptr;
    }
    return iterator;
}

Iterator openCharacterIterator()
{
    UErrorCode status = U_ZERO_ERROR;
    Iterator iterator(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        logError("text: no character boundaries: %s", u_errorName(status));
        return nullptr;
    }
    return iterator;
}

// Where `iterator` finds boundaries in `text`. Over UTF-8 the iterator's indexes are byte offsets.
Boundaries boundariesOf(icu::BreakIterator* iterator, std::string_view text)
{
    Boundaries result;
    if (iterator == nullptr || text.empty()) {
        return result;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), int64_t(text.size()), &status);
    iterator->setText(utext, status);
    if (U_SUCCESS(status)) {
        for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
            result.push_back(std::size_t(at));
        }
    }
    utext_close(utext);
    return result;
}

UChar32 codePointBefore(std::string_view text, std::size_t at)
{
    int32_t i = int32_t(at);
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, i, c);
    return c;
}

UChar32 codePointAt(std::string_view text, std::size_t at)
{
    int32_t i = int32_t(at);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, int32_t(text.size()), c);
    return c;
}

// A letter as Korean keeps words whole: the letter, number and ideograph classes of the
// line-breaking rules, Hangul syllables and jamo among them (the "keep-all" word breaking of
// CSS Text, which ICU has no option for).
bool isWordLetter(UChar32 c)
{
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_ALPHABETIC:
    case U_LB_AMBIGUOUS:
    case U_LB_NUMERIC:
    case U_LB_IDEOGRAPHIC:
    case U_LB_H2:
    case U_LB_H3:
    case U_LB_JL:
    case U_LB_JV:
    case U_LB_JT:
        return true;
    default:
        return false;
    }
}

// The breaks that do not fall between two letters of a word.
Boundaries betweenWords(const Boundaries& allowed, std::string_view text)
{
    Boundaries result;
    for (const std::size_t at : allowed) {
        if (at == text.size() || !isWordLetter(codePointBefore(text, at)) || !isWordLetter(codePointAt(text, at))) {
            result.push_back(at);
        }
    }
    return result;
}

// `line` without the white space it ends with.
std::string_view withoutTrailingSpace(std::string_view line)
{
    while (!line.empty()) {
        const UChar32 c = codePointBefore(line, line.size());
        if (!u_isUWhiteSpace(c)) {
            break;
        }
        line.remove_suffix(std::size_t(U8_LENGTH(c)));
    }
    return line;
}

} // namespace

struct LineBreaker::Iterators {
    Iterator preferred;  // where a line should end
    Iterator allowed;    // where it may end when a preferred piece is too wide; null: as preferred
    Iterator characters; // the last resort: between characters
    bool keepWords = false; // the preferred breaks are the allowed ones between words
};

LineBreaker::LineBreaker(std::string language) : mLanguage(std::move(language)), mIterators(std::make_unique<Iterators>())
{
    if (mLanguage == "jpn") {
        mIterators->preferred = openLineIterator("ja@lw=phrase");
        mIterators->allowed = openLineIterator("ja@lb=strict");
    } else if (mLanguage == "kor") {
        mIterators->preferred = openLineIterator("ko");
        mIterators->keepWords = true;
    } else {
        mIterators->preferred = openLineIterator("en");
    }
    mIterators->characters = openCharacterIterator();
}

LineBreaker::~LineBreaker() = default;

std::vector<std::string> LineBreaker::breakLines(std::string_view utf8, float maxWidth, const Measure& measure)
{
    std::vector<std::string> lines;
    if (utf8.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t newline; (newline = utf8.find('\n', start)) != std::string_view::npos; start = newline + 1) {
        breakParagraph(utf8.substr(start, newline - start), maxWidth, measure, lines);
    }
    breakParagraph(utf8.substr(start), maxWidth, measure, lines);
    return lines;
}

void LineBreaker::breakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure,
                                 std::vector<std::string>& lines)
{
    if (maxWidth <= 0 || paragraph.empty() || measure(withoutTrailingSpace(paragraph)) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    // Where a line may end, from the most wanted places to the last resort.
    const Boundaries preferred = boundariesOf(mIterators->preferred.get(), paragraph);
    const Boundaries tiers[] = {
        mIterators->keepWords ? betweenWords(preferred, paragraph) : preferred,
        mIterators->keepWords ? preferred : boundariesOf(mIterators->allowed.get(), paragraph),
        boundariesOf(mIterators->characters.get(), paragraph),
    };
    const Boundaries& characters = tiers[2];
    // The furthest boundary of `tier` after `start` whose line fits; 0 when none does.
    const auto furthestFitting = [&](const Boundaries& tier, std::size_t start) {
        std::size_t best = 0;
        for (auto at = std::upper_bound(tier.begin(), tier.end(), start); at != tier.end(); ++at) {
            if (measure(withoutTrailingSpace(paragraph.substr(start, *at - start))) > maxWidth) {
                break;
            }
            best = *at;
        }
        return best;
    };
    std::size_t start = 0;
    while (start < paragraph.size()) {
        std::size_t end = 0;
        for (const Boundaries& tier : tiers) {
            if ((end = furthestFitting(tier, start)) != 0) {
                break;
            }
        }
        if (end == 0) {
            // Not even one character fits: it takes a line of its own.
            const auto next = std::upper_bound(characters.begin(), characters.end(), start);
            end = next != characters.end() ? *next : paragraph.size();
        }
        const std::string_view line = paragraph.substr(start, end - start);
        lines.emplace_back(end < paragraph.size() ? withoutTrailingSpace(line) : line);
        start = end;
    }
}

std::string LineBreaker::join(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

} // namespace gfx
