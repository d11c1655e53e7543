#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// A file seen as read-only memory. The system reads ahead of its use, and takes the memory back when it needs it.
class MappedFile {
public:
    /// Throws when the file cannot be read.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<std::uint8_t> Bytes() const { return bytes; }
    /// Gives back the memory that holds what has been read; the next reads fetch it from the file again.
    void Release() const;

private:
    std::span<std::uint8_t> bytes;
};

} // namespace platform
