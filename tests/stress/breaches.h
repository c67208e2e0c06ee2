#pragma once
// Counts the breaches of the invariants over a long run and keeps the first, so that a
// run of 100,000 steps reports one clear line rather than 100,000.

#include <string>

namespace stress {

class Breaches {
public:
    // `describe` is called only for the first breach.
    template<class Describe>
    void check(bool holds, Describe describe)
    {
        if (!holds && count_++ == 0)
            first_ = describe();
    }

    int count() const { return count_; }
    const std::string& first() const { return first_; }

private:
    int count_ = 0;
    std::string first_;
};

} // namespace stress
