// The sections of a batch run: each distinct section is calculated once while it is among
// the most recently asked for, by the first thread to ask; the others wait for it.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "design_check.h"

namespace varnela::cli {

// A calculated section: its curves (a check is built from them where it is used, so the
// sections kept stay small), or what stopped its calculation.
struct CalculatedSection {
    std::optional<SectionCurves> curves;
    std::string error;
};

class SectionCache {
  public:
    explicit SectionCache(std::size_t capacity) : capacity_(capacity) {}

    // The section of a batch line's key (see sectionTextsOf).
    std::shared_ptr<const CalculatedSection> get(const std::string& sectionKey);

  private:
    // Held locked while the section is calculated, so a thread that asks meanwhile waits
    // (a mutex rather than std::call_once, which wakes waiters through the system each time).
    struct Entry {
        std::mutex calculating;
        bool calculated = false;
        CalculatedSection section;
    };
    using Order = std::list<std::pair<std::string, std::shared_ptr<Entry>>>;

    std::mutex mutex_;
    std::size_t capacity_;
    Order order_; // the most recently asked for first
    std::unordered_map<std::string, Order::iterator> index_;
};

} // namespace varnela::cli
