#pragma once

#include "engine/shell/passwords.h"

namespace lekha::test {

// Makes password hashes cheap for the life of the object (a test makes several users; the
// program's cost is about 0.1 s a hash), then puts the program's cost back.
class CheapPasswords {
public:
    CheapPasswords() { shell::setPasswordCost(shell::cheapestPasswordCost()); }
    ~CheapPasswords() { shell::setPasswordCost(shell::interactivePasswordCost()); }
    CheapPasswords(const CheapPasswords&) = delete;
    CheapPasswords& operator=(const CheapPasswords&) = delete;
};

}  // namespace lekha::test
