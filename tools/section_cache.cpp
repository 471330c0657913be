#include "section_cache.h"

#include "batch_input.h"
#include "engine_error.h"
#include "section_state.h"

namespace varnela::cli {

const CalculatedSection& SectionCache::Section::calculated() {
    const std::lock_guard lock(calculating_);
    if (!done_) {
        try {
            thread_local SectionState state; // large tables: one per thread, off the stack
            state.Oblicz(sectionTextsOf(key_));
            result_.curves = curvesOf(state);
        } catch (const EngineError& e) {
            result_.error = e.what();
        }
        done_ = true;
    }
    return result_;
}

std::vector<SectionCache::SectionPtr> SectionCache::find(const std::vector<std::string_view>& keys) {
    std::vector<SectionPtr> sections(keys.size());
    auto takeKept = [&] {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (sections[k]) continue;
            const auto it = index_.find(keys[k]);
            if (it == index_.end()) continue;
            order_.splice(order_.begin(), order_, it->second);
            sections[k] = *it->second;
        }
    };
    {
        const std::lock_guard lock(mutex_);
        takeKept();
    }
    // The new sections are made outside the lock; another thread may have added some of
    // them meanwhile, and then its own are taken.
    std::vector<SectionPtr> made(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (!sections[k]) made[k] = std::make_shared<Section>(keys[k]);
    Order dropped; // destroyed after the lock is released
    {
        const std::lock_guard lock(mutex_);
        takeKept();
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (sections[k]) continue;
            sections[k] = made[k];
            order_.push_front(made[k]);
            index_.emplace(made[k]->key_, order_.begin());
            if (order_.size() > capacity_) {
                index_.erase(order_.back()->key_);
                dropped.splice(dropped.end(), order_, std::prev(order_.end()));
            }
        }
    }
    return sections;
}

} // namespace varnela::cli
