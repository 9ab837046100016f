/*
 * Parses a list of JSON files on worker threads and hands each one over at most once. Work claims
 * slots in list order through next_, parses outside the lock and stores the result; Take either
 * collects it or claims a still queued slot so that no worker reads it. The mutex guards slot
 * states, next_, waiting_ and stop_, and changed_ wakes both sides.
 */
#include "engine/scene/TemplateReadAhead.h"

#include "engine/core/JsonFile.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace engine {

struct TemplateReadAhead::Slot {
    std::string file;
    nlohmann::json document;
    enum class State { Queued, Reading, Read, Failed, Taken } state = State::Queued;
};

TemplateReadAhead::TemplateReadAhead(std::string contentRoot, std::vector<std::string> files, int threads)
    : contentRoot_(std::move(contentRoot)) {
    for (std::string& file : files) {
        // A repeat would get a second slot that index_ never points to, and its document would
        // fill a window place for good.
        if (index_.count(file) != 0) continue;
        index_.emplace(file, slots_.size());
        auto slot = std::make_unique<Slot>();
        slot->file = std::move(file);
        slots_.push_back(std::move(slot));
    }
    // Workers start only after slots_ and index_ are complete; neither changes later, so Take can
    // search index_ without the lock.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 0)), slots_.size());
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

TemplateReadAhead::~TemplateReadAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void TemplateReadAhead::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || (next_ < slots_.size() && waiting_ < kWindow); });
        if (stop_) return;
        Slot& slot = *slots_[next_++];
        // next_ has already moved on and waiting_ is untouched, so skipping costs nothing.
        if (slot.state != Slot::State::Queued) continue;  // taken by the caller out of turn
        slot.state = Slot::State::Reading;
        ++waiting_;
        lock.unlock();
        nlohmann::json document;
        bool ok = false;
        try {
            std::string error;
            ok = JsonFile::Read((std::filesystem::path(contentRoot_) / slot.file).string(), document, error);
        } catch (...) {
            ok = false;  // (out of memory) the caller reads it again and reports what happens
        }
        lock.lock();
        slot.document = std::move(document);
        slot.state = ok ? Slot::State::Read : Slot::State::Failed;
        // A failed read gives its place back here, because Take lowers waiting_ only for a slot in
        // state Read.
        if (!ok) --waiting_;
        changed_.notify_all();
    }
}

bool TemplateReadAhead::Take(const std::string& file, nlohmann::json& out) {
    const auto it = index_.find(file);
    if (it == index_.end()) return false;
    Slot& slot = *slots_[it->second];
    std::unique_lock<std::mutex> lock(mutex_);
    if (slot.state == Slot::State::Queued) {
        // Asked for before its turn: the caller reads it, and no worker will.
        slot.state = Slot::State::Taken;
        return false;
    }
    changed_.wait(lock, [&slot] { return slot.state != Slot::State::Reading; });
    if (slot.state != Slot::State::Read) return false;
    out = std::move(slot.document);
    slot.document = nullptr;
    slot.state = Slot::State::Taken;
    --waiting_;
    lock.unlock();
    changed_.notify_all();
    return true;
}

}  // namespace engine
