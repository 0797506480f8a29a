#pragma once

namespace qv {

// A count of the holders of a shared record (textures): raised by each holder that takes the
// record and lowered by each that gives it back. Main thread only.
class RefCount {
public:
    int getCount() const { return count; }

protected:
    RefCount() = default;
    ~RefCount() = default;

    int count = 0;
};

} // namespace qv
