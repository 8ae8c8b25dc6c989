/*
 * Writes whole files through a temporary sibling and a rename, and looks after the directories and
 * leftovers around that. WriteFileAtomically names its sibling with TemporaryPrefixFor, the same
 * prefix that RemoveStaleTemporaries searches for, so both follow one naming rule. Failures come
 * back as text that Fault builds from the step, the path and errno. The shared state is the
 * simulated disk limit, an atomic because saves may run on another thread.
 */
#include "platform/store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace velmora {

namespace {

// SIZE_MAX: no simulated limit.
std::atomic<size_t> gSimulatedFree{SIZE_MAX};

std::string Fault(const char* step, const std::filesystem::path& file, int err) {
    return std::string(step) + " " + file.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view content, int& err) {
    // The limit is held against the whole content before the first byte goes out: with 100 bytes
    // simulated, 101 fail at once and 100 pass. Successive writes do not add up.
    const size_t limit = gSimulatedFree.load();
    if (limit != SIZE_MAX && content.size() > limit) {
        err = ENOSPC;
        return false;
    }
    const char* data = content.data();
    size_t left = content.size();
    // write may take fewer bytes than asked, so the loop advances by what was taken. A signal that
    // interrupts it before any byte went out only means another try.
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

std::string TemporaryPrefixFor(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

void RemoveStaleTemporaries(const std::filesystem::path& target, double minAgeSeconds) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    const std::string prefix = TemporaryPrefixFor(target);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // is_regular_file follows links, so a link to a regular file is only left alone because of
        // the is_symlink test.
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        // A file that vanished in the meantime sets ec and is skipped; the increment resets ec, so
        // one such entry does not end the scan.
        const auto written = it->last_write_time(ec);
        if (ec || std::chrono::duration<double>(now - written).count() < minAgeSeconds)
            continue;
        std::filesystem::remove(it->path(), ec);
    }
}

bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string& error) {
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Collects the missing levels from the deepest up; they are created in reverse. For /a/b/c
    // with only /a present, the list is c, b and mkdir runs for b, then c.
    for (std::filesystem::path p = dir; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST passes because another process may have made the directory since the scan; the
        // check after the loop finds out whether it really is a directory.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            error = Fault("cannot create the directory", *it, errno);
            return false;
        }
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        error = "cannot create the directory " + dir.string() + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    return true;
}

void SimulateFreeSpace(std::optional<size_t> bytes) {
    gSimulatedFree = bytes.value_or(SIZE_MAX);
}

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";

    // mkostemp creates the file with O_CREAT | O_EXCL and mode 0600: a link
    // planted under the name is never followed, and no other writer shares it.
    std::string pattern = (dir / (TemporaryPrefixFor(target) + "XXXXXX")).string();
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    const std::filesystem::path tmp = pattern;
    if (fd < 0)
        return {false, Fault("cannot create", tmp, errno)};

    int err = 0;
    const char* failedStep = nullptr;
    // The data has to be flushed before the rename, or a power cut could leave the target name on
    // incomplete content. Only the first failing step is reported.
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
    // The target already holds the new content here: a failure means that the rename may not
    // survive a power cut, and no temporary file is left to remove.
    if (!SyncDirectory(dir, err))
        return {false, Fault("cannot flush the directory", dir, err)};
    return {true, {}};
}

}  // namespace velmora
