#include "section_cache.h"

#include "batch_input.h"
#include "cover_rule.h"
#include "engine_error.h"
#include "number_text.h"
#include "section_state.h"

namespace varnela::cli {

const CalculatedSection& SectionCache::Section::calculated() {
    const std::lock_guard lock(calculating_);
    if (!done_) {
        try {
            thread_local SectionState state; // large tables: one per thread, off the stack
            const auto t = sectionTextsOf(key_);
            auto text = [&t](Input input) { return t[static_cast<std::size_t>(input)]; };
            state.Oblicz(text(Input::diameter), text(Input::cover), text(Input::gammaC),
                         text(Input::fck), text(Input::fyd), text(Input::es), text(Input::a0),
                         text(Input::ned), text(Input::med), text(Input::bars));
            checkCoverFits(state);
            result_.curves = curvesOf(state);
            result_.member = memberSectionOf(state, parseIntegerText(text(Input::bars)));
        } catch (const EngineError& e) {
            result_.error = e.what();
        }
        done_ = true;
    }
    return result_;
}

std::vector<SectionCache::SectionPtr>
SectionCache::find(const std::vector<std::string_view>& keys) {
    std::vector<SectionPtr> sections;
    sections.reserve(keys.size());
    Order dropped; // destroyed after the lock is released
    const std::lock_guard lock(mutex_);
    for (const std::string_view key : keys) {
        if (const auto it = index_.find(key); it != index_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            sections.push_back(*it->second);
            continue;
        }
        if (order_.size() < capacity_) {
            order_.push_front(std::make_shared<Section>(key));
        } else {
            // The least recently asked for makes room. It is never reused in place: a thread
            // that has just let go of it may still be reading it, and use_count() gives no
            // ordering with that thread's reads.
            index_.erase(order_.back()->key_);
            dropped.splice(dropped.end(), order_, std::prev(order_.end()));
            order_.push_front(std::make_shared<Section>(key));
        }
        index_.emplace(order_.front()->key_, order_.begin());
        sections.push_back(order_.front());
    }
    return sections;
}

} // namespace varnela::cli
