// The sections of a batch run: each distinct section is calculated once while it is among
// the most recently asked for, by the first thread to need it; another thread that needs it
// meanwhile waits for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "design_check.h"

namespace varnela::cli {

// A calculated section: its curves (a check is built from them where it is used, so the
// sections kept stay small), or what stopped its calculation.
struct CalculatedSection {
    std::optional<SectionCurves> curves;
    MemberSection member; // for the lines with column data
    std::string error;
};

class SectionCache {
  public:
    class Section {
      public:
        explicit Section(std::string_view key) : key_(key) {}
        // Calculated on the first call (from the key, see sectionTextsOf); a call from
        // another thread meanwhile waits for it.
        const CalculatedSection& calculated();

      private:
        friend class SectionCache;
        std::string key_;
        std::mutex calculating_; // a mutex, not std::call_once: that wakes waiters through
                                 // the system every time
        bool done_ = false;
        CalculatedSection result_;
    };
    using SectionPtr = std::shared_ptr<Section>;

    explicit SectionCache(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {}

    // The sections of the keys, in their order: the kept ones, and new ones (kept from now
    // on) for the others. All under one lock: threads that ask a piece at a time (the
    // calculations take far longer) seldom wait for each other.
    std::vector<SectionPtr> find(const std::vector<std::string_view>& keys);

  private:
    using Order = std::list<SectionPtr>; // the most recently asked for first

    std::mutex mutex_;
    std::size_t capacity_;
    Order order_;
    std::unordered_map<std::string_view, Order::iterator> index_; // by the sections' own keys
};

} // namespace varnela::cli
