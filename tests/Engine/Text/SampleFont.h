#pragma once

namespace gfx::test {

// A small bitmap font in the text `.fnt` format: a line 20 pixels high, "A", "B", a space and
// the Hangul syllable U+AC00 on one page, with a kerning pair A-B of -2.
inline constexpr const char* kSampleFnt =
    "info face=\"Sample\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\n"
    "page id=0 file=\"sample.png\"\n"
    "chars count=4\n"
    "char id=65    x=0  y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
    "char id=66    x=10 y=0 width=8  height=12 xoffset=0 yoffset=4 xadvance=10 page=0 chnl=15\n"
    "char id=32    x=0  y=0 width=0  height=0  xoffset=0 yoffset=0 xadvance=5  page=0 chnl=15\n"
    "char id=44032 x=20 y=0 width=14 height=14 xoffset=0 yoffset=2 xadvance=16 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

} // namespace gfx::test
