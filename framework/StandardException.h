#pragma once
// The library's exception for violated preconditions: the failing function, a message and two codes.

#include <exception>
#include <string>

namespace Vantel::Exception {

class StandardException : public std::exception
{
public:
    StandardException(std::string function, std::string message, int kind, bool flag);
    StandardException(const StandardException&) = default;
    StandardException& operator=(const StandardException&) = default;
    ~StandardException() override;

    const char* what() const noexcept override;
    virtual void SetKind(int kind);
    virtual int GetKind() const;
    virtual bool IsKindOne() const;
    virtual void SetFunction(const std::string& function);
    virtual const std::string& GetFunction() const;
    virtual void SetMessage(const std::string& message);
    virtual const std::string& GetMessage() const;
    virtual const std::string& BuildText() const;
    virtual bool GetFlag() const;
    virtual void SetFlag(bool flag);

private:
    std::string m_function;
    std::string m_message;
    int m_kind;
    bool m_flag;
    // Rebuilt by every what(), which callers may reach through a const reference.
    mutable std::string m_text;
};

} // namespace Vantel::Exception
