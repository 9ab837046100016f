#pragma once

#include <nlohmann/json_fwd.hpp>

#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Reads and parses, on worker threads, the template files a scene file names, in the order the
// build will ask for them, so parsing overlaps building. At most a few parsed files wait at any
// time, which keeps memory to what a build without reading ahead holds.
//
// Each listed file is handed out once (Take); a file asked for again, out of turn or that failed
// to read is the caller's to read itself, so messages about bad files stay the caller's.
class TemplateReadAhead {
public:
    // `files`: content-relative names in the order they will be asked for (repeats ignored),
    // read from under `contentRoot`.
    TemplateReadAhead(std::string contentRoot, std::vector<std::string> files, int threads);
    ~TemplateReadAhead();
    TemplateReadAhead(const TemplateReadAhead&) = delete;
    TemplateReadAhead& operator=(const TemplateReadAhead&) = delete;

    // The parsed file when it was read ahead and not yet taken (waits for it while it is being
    // read); false otherwise.
    bool Take(const std::string& file, nlohmann::json& out);

    // Files parsed ahead at most at once, taken or not.
    static constexpr std::size_t kWindow = 4;

private:
    struct Slot;
    void Work();

    std::string contentRoot_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::map<std::string, std::size_t> index_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;     // the next slot a worker reads
    std::size_t waiting_ = 0;  // read (or being read) and not taken yet
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
