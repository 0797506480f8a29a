#pragma once

namespace qv {

// A unit of work for the command queue (the job pool's jobs derive from it).
class Command {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Does the work; nothing by default.
    virtual void excute() {}
};

} // namespace qv
