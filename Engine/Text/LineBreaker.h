#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// Breaks text into lines that fit a width, at the places the Unicode line-breaking rules allow
// in the text's language (ICU's line break iterator does the finding):
// - English ("eng", and any language it does not know): between words; a hyphen or a slash may
//   end a line, closing punctuation never starts one.
// - Japanese ("jpn"): between phrases (a word with the particles that follow it), so a word
//   stays whole; a phrase wider than the line breaks where the strict Japanese rules allow
//   (never before a small kana, a prolonged sound mark, closing punctuation or "、。!?").
// - Korean ("kor"): between words, at spaces, as Korean is set; a word wider than the line
//   breaks between syllables, never before closing punctuation.
// A piece that still does not fit, such as one long word, breaks between characters (never
// inside one). '\n' always starts a new line; spaces at the end of a broken line are dropped.
// Main thread only (it keeps its iterators between calls).
class LineBreaker {
public:
    // The width of a piece of one line, in the caller's units.
    using Measure = std::function<float(std::string_view utf8)>;

    explicit LineBreaker(std::string language);
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;
    ~LineBreaker();

    const std::string& getLanguage() const { return mLanguage; }

    // `utf8` as lines no wider than `maxWidth` (by `measure`) where a line can be made to fit;
    // with `maxWidth` <= 0 it only breaks at '\n'. An empty text is no lines.
    std::vector<std::string> breakLines(std::string_view utf8, float maxWidth, const Measure& measure);
    // Lines as one text, separated by '\n'.
    static std::string join(const std::vector<std::string>& lines);

private:
    struct Iterators;

    // Appends the lines of one paragraph (a text without '\n').
    void breakParagraph(std::string_view paragraph, float maxWidth, const Measure& measure,
                        std::vector<std::string>& lines);

    std::string mLanguage;
    std::unique_ptr<Iterators> mIterators;
};

} // namespace gfx
