#pragma once

namespace qv {

// How a kernel container that only lists items it does not own lets them go: it does nothing.
// The board's lists of slots and lines use it, because the command pool and the registry end the
// processes themselves.
template <typename T>
struct BorrowedItem {
    void operator()(T*) const {}
};

} // namespace qv
