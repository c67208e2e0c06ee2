#pragma once
// Environment variables a test changes, put back as they were when it ends.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tk::test {

// Puts the variables back as they were when it goes.
class KeptEnvironment {
public:
    explicit KeptEnvironment(std::vector<const char*> names)
        : names_(std::move(names))
    {
        for (const char* name : names_)
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    ~KeptEnvironment()
    {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (saved_[i])
                qputenv(names_[i], *saved_[i]);
            else
                qunsetenv(names_[i]);
        }
    }
    KeptEnvironment(const KeptEnvironment&) = delete;
    KeptEnvironment& operator=(const KeptEnvironment&) = delete;

private:
    std::vector<const char*> names_;
    std::vector<std::optional<QByteArray>> saved_;
};

} // namespace tk::test
