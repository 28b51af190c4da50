#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

/// Raised by game code for a name or value outside its table. The dispatcher that called the
/// script logs it and ends only that call (or that routine).
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// An index or value outside the allowed range.
class ArgumentOutOfRange : public Exception
{
public:
    using Exception::Exception;
};

/// Text that does not have the expected form (not Base64, not a number, not JSON of the record).
class FormatError : public Exception
{
public:
    using Exception::Exception;
};

/// A value that a feature does not support.
class NotSupported : public Exception
{
public:
    using Exception::Exception;
};

/// A cipher failure: bad padding or block length, wrong key.
class CryptoError : public Exception
{
public:
    using Exception::Exception;
};

/// Use of a reference whose object has been destroyed.
class MissingReference : public Exception
{
public:
    using Exception::Exception;
};

} // namespace engine
