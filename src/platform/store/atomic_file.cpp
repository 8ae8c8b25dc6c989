#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

std::string Fault(const char* step, const std::filesystem::path& file, int err) {
    return std::string(step) + " " + file.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view content, int& err) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Without this the rename may sit in the page cache: a power cut after "saved"
// would bring back the old name, or none.
bool SyncDirectory(const std::filesystem::path& dir, int& err) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok)
        err = errno;
    ::close(fd);
    return ok;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    return tmp;
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content) {
    const std::filesystem::path tmp = TemporaryPathFor(target);
    std::filesystem::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {false, Fault("cannot create", tmp, errno)};

    int err = 0;
    const char* failedStep = nullptr;
    if (!WriteAll(fd, content, err)) {
        failedStep = "cannot write";
    } else if (::fsync(fd) != 0) {
        err = errno;
        failedStep = "cannot flush";
    }
    // close reports delayed write errors on some file systems (NFS): check it too.
    if (::close(fd) != 0 && !failedStep) {
        err = errno;
        failedStep = "cannot close";
    }
    if (failedStep) {
        ::unlink(tmp.c_str());
        return {false, Fault(failedStep, tmp, err)};
    }

    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return {false, Fault("cannot rename the new file over", target, err)};
    }
    if (!SyncDirectory(dir, err))
        return {false, Fault("cannot flush the directory", dir, err)};
    return {true, {}};
}

}  // namespace velmora
