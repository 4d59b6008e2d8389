#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace testkit {

// A small file system of its own (tmpfs) mounted on a fresh folder, for tests of a full disk.
// Mounting needs the right to mount; where the machine does not give it, mounted() is false
// and why() says what the system answered.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const std::filesystem::path& path() const { return path_; }
    // Writes a filler file until no byte more fits; Free removes it.
    void Fill();
    void Free();

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace testkit
