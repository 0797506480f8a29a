#pragma once

namespace gfx {

// How the lines of a text sit against each other (and in a wider box).
enum class TextAlignment { Left, Center, Right };

} // namespace gfx
