#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dev {

/// The flags and arguments of one command. Each is written into its variable before the command runs.
class Options {
public:
    /// A name without dashes is a positional argument.
    virtual void Add(const std::string& name, int& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, float& value, const std::string& help) = 0;
    virtual void Add(const std::string& name, std::string& value, const std::string& help) = 0;
    virtual void AddFlag(const std::string& name, bool& value, const std::string& help) = 0;
    virtual void Require(const std::string& name) = 0;

protected:
    ~Options() = default;
};

/// One command of quillo-dev. Define it as a constant in a file of its own.
struct Command {
    /// Declares the options and returns the work, which tells whether it succeeded.
    using Setup = std::function<bool()> (*)(Options& options);

    Command(const char* name, const char* help, Setup setup) : name(name), help(help), setup(setup) {
        All().push_back(this);
    }

    static std::vector<const Command*>& All() {
        static std::vector<const Command*> commands;
        return commands;
    }

    const char* name;
    const char* help;
    Setup setup;
};

} // namespace dev
