/*
 * Maps a whole file and closes its descriptor at once, since the mapping outlives it.
 */
#include "platform/desktop/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace platform {

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) engine::Fail("cannot open {}", path);
    const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    // An empty file fails here, as a mapping of no bytes is refused.
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    close(file);
    if (start == MAP_FAILED) engine::Fail("cannot read {}", path);
    madvise(start, size, MADV_SEQUENTIAL);
    bytes = {static_cast<std::uint8_t*>(start), size};
}

// Spans handed out earlier stay valid, because the mapping itself remains until the destructor.
void MappedFile::Release() const {
    madvise(bytes.data(), bytes.size(), MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    munmap(bytes.data(), bytes.size());
}

} // namespace platform
