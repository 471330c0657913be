#include "section_cache.h"

#include "batch_input.h"
#include "engine_error.h"
#include "section_state.h"

namespace varnela::cli {
namespace {

void calculate(const std::string& sectionKey, CalculatedSection& result) {
    try {
        thread_local SectionState state; // large tables: one per thread, off the stack
        state.Oblicz(sectionTextsOf(sectionKey));
        result.curves = curvesOf(state);
    } catch (const EngineError& e) {
        result.error = e.what();
    }
}

} // namespace

std::shared_ptr<const CalculatedSection> SectionCache::get(const std::string& sectionKey) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(mutex_);
        if (const auto it = index_.find(sectionKey); it != index_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            entry = it->second->second;
        } else {
            entry = std::make_shared<Entry>();
            order_.emplace_front(sectionKey, entry);
            index_.emplace(sectionKey, order_.begin());
            if (order_.size() > capacity_) {
                index_.erase(order_.back().first);
                order_.pop_back();
            }
        }
    }
    const std::lock_guard lock(entry->calculating);
    if (!entry->calculated) {
        calculate(sectionKey, entry->section);
        entry->calculated = true;
    }
    return {entry, &entry->section};
}

} // namespace varnela::cli
