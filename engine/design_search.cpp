// The search for the lightest bar arrangement: the catalogue in order of steel area, each
// arrangement calculated and its loads rated, stopping as soon as the answer is known.
//
// What is skipped is skipped only where the answer cannot change: an arrangement outside the
// reinforcement limits is never the choice, so it is calculated only when nothing passes (to
// say which limit stopped the search); a failing arrangement fails whatever case is found
// first, so its rating stops there; the arrangements after the last one listed are not looked
// at; when nothing passes, the rating of an arrangement stops once a case reaches the lowest
// ratio found so far. The growth of the capacity with the bar area is not used: the curves
// are summed in single precision and rated on their 130 points, so a case near eta = 1 is not
// guaranteed to pass with the next larger bar to the last digit.
#include "design_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "checked_math.h"
#include "cover_rule.h"
#include "engine_error.h"
#include "model_warnings.h"
#include "number_format.h"
#include "number_text.h"
#include "reinforcement_limits.h"
#include "section_state.h"

namespace varnela {
namespace {

double positiveValue(const std::string& text, const char* what) {
    const std::optional<long double> v = tryParseFloatText(text);
    if (!v || !(*v > 0.0L) || !(*v < std::numeric_limits<double>::max()))
        throw EngineError(std::string(what) + " '" + text + "' is not a positive number");
    return static_cast<double>(*v);
}

// Rates the load cases against the arrangements one at a time, reusing one calculation state.
// The case that last stopped an arrangement is tried first on the next: arrangements of
// neighbouring areas tend to fail on the same case.
class Rater {
  public:
    Rater(const SectionTexts& section, const std::vector<LoadCase>& loads,
          const CheckOptions& options, const FaultPlaces& places)
        : texts_(section), loads_(loads), given_(options), options_(options), places_(places),
          state_(new SectionState), order_(loads.size()), etas_(loads.size()) {
        // The arrangement's own texts are named by the arrangement.
        for (const Input own : {Input::diameter, Input::a0, Input::bars, Input::cover})
            places_.names.section[static_cast<std::size_t>(own)].clear();
        for (std::size_t k = 0; k < order_.size(); ++k)
            order_[k] = k;
        texts_[Input::ned] = "0";
        texts_[Input::med] = "0";
    }

    // Every case rated, or none when one fails.
    std::optional<RatedArrangement> ratePassing(const Arrangement& a) {
        return rateWhile(a, [](const LoadRating& r) { return r.pass; });
    }

    // Every case rated, or none once one reaches eta >= bound (it cannot then be the lowest).
    std::optional<RatedArrangement> rateBelow(const Arrangement& a, double bound) {
        return rateWhile(a, [bound](const LoadRating& r) { return r.eta < bound; });
    }

    // Calculates an arrangement without rating it, raising its errors as rating it would.
    void calculateOnly(const Arrangement& a) {
        try {
            calculate(a);
        } catch (const EngineError& e) {
            throw EngineError(arrangementText(a) + ": " +
                              sectionFaultMessage(e, texts_, places_.names));
        }
    }

  private:
    template <typename Continue>
    std::optional<RatedArrangement> rateWhile(const Arrangement& a, Continue&& keepGoing) {
        bool constantMomentAtC10 = false;
        std::optional<SectionCheck> check;
        try {
            check.emplace(calculate(a));
        } catch (const EngineError& e) {
            throw EngineError(arrangementText(a) + ": " +
                              sectionFaultMessage(e, texts_, places_.names));
        }
        for (std::size_t k = 0; k < order_.size(); ++k) {
            const std::size_t c = order_[k];
            LoadRating r;
            try {
                r = check->rate(loads_[c], options_);
            } catch (const CaseNotRatable& e) {
                // The arrangement is passed over for it, named by the case.
                throw CaseNotRatable(ratingFaultMessage(e, *check, loads_[c], options_,
                                                        places_.names, places_.caseAt(c)));
            } catch (const EngineError& e) {
                throw EngineError(arrangementText(a) + ": " +
                                  ratingFaultMessage(e, *check, loads_[c], options_, places_.names,
                                                     places_.caseAt(c)));
            }
            if (!keepGoing(r)) {
                std::rotate(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(k),
                            order_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                return std::nullopt;
            }
            etas_[c] = r.eta;
            constantMomentAtC10 =
                constantMomentAtC10 || (r.member && lowerCurvatureFactorAdvised(*r.member));
        }
        std::size_t governing = 0;
        std::optional<double> compressive;
        for (std::size_t c = 0; c < etas_.size(); ++c) {
            if (etas_[c] > etas_[governing]) governing = c;
            if (loads_[c].NEd > 0) compressive = std::max(compressive.value_or(0.0), etas_[c]);
        }
        return RatedArrangement{a, etas_[governing], governing, constantMomentAtC10, compressive};
    }

    SectionCheck calculate(const Arrangement& a) {
        texts_[Input::diameter] = a.diameterText;
        texts_[Input::a0] = a.a0Text.empty() ? formatShortest(a.a0) : a.a0Text;
        if (!a.coverText.empty()) texts_[Input::cover] = a.coverText;
        texts_[Input::bars] = std::to_string(a.bars);
        state_->Oblicz(texts_);
        SectionCheck check(*state_);
        const MemberSection member = memberSectionOf(*state_, a.bars); // omega changes with bars
        check.setMemberSection(member);
        options_ = optionsForSection(given_, member); // phi_ef of Annex B changes with D
        return check;
    }

    SectionTexts texts_;
    const std::vector<LoadCase>& loads_;
    CheckOptions given_, options_; // as given, and made for the arrangement calculated
    FaultPlaces places_;
    std::unique_ptr<SectionState> state_; // large tables: off the stack
    std::vector<std::size_t> order_;      // the cases in the order they are tried
    std::vector<double> etas_;            // per case, of the arrangement being rated
};

// The bars must lie inside the concrete (cover_rule.h): an arrangement on a column whose D/2
// the cover reaches is no candidate. A cover that no column of the catalogue can take is
// refused, naming the largest D/2, once the first arrangement is calculated: the errors of
// the calculation itself come first. A cover text that is not a number is left to the
// calculation's own error.
void keepCoverFitting(std::vector<Arrangement>& all, const std::string& coverText, Rater& rater) {
    const std::optional<long double> read = tryParseFloatText(coverText);
    if (!read || !(std::fabs(*read) <= std::numeric_limits<double>::max())) return;
    const double cover = static_cast<double>(*read); // m, as the calculation stores it
    double largestHalf = 0;
    for (const Arrangement& a : all)
        largestHalf = std::max(largestHalf, a.diameter / 2);
    std::vector<Arrangement> fitting;
    for (const Arrangement& a : all) {
        const double own =
            a.coverText.empty() ? cover : static_cast<double>(parseFloatText(a.coverText));
        if (coverFits(own, a.diameter / 2)) fitting.push_back(a);
    }
    if (fitting.empty()) {
        rater.calculateOnly(all.front());
        throw CoverOutsideSection(largestHalf);
    }
    all = std::move(fitting);
}

} // namespace

std::vector<Arrangement> designArrangements(const DesignCatalogue& catalogue) {
    if (catalogue.barCounts.empty() || catalogue.barDiameters.empty() ||
        catalogue.diameters.empty())
        throw EngineError("The catalogue needs at least one bar count, bar diameter and column "
                          "diameter");
    std::vector<int> counts;
    for (const int n : catalogue.barCounts) {
        if (!isOfferedBarCount(n))
            throw EngineError("The bar count " + std::to_string(n) + " is not " +
                              std::string(kOfferedBarCountsText));
        if (std::find(counts.begin(), counts.end(), n) == counts.end()) counts.push_back(n);
    }
    std::vector<double> bars;
    for (const double d : catalogue.barDiameters) {
        if (!(d > 0.0) || !std::isfinite(d))
            throw EngineError("The bar diameter " + formatShortest(d) +
                              " mm is not a positive number");
        if (std::find(bars.begin(), bars.end(), d) == bars.end()) bars.push_back(d);
    }
    std::vector<std::pair<std::string, double>> columns;
    for (const std::string& text : catalogue.diameters) {
        const double D = positiveValue(text, "The column diameter");
        if (std::none_of(columns.begin(), columns.end(),
                         [D](const auto& c) { return c.second == D; }))
            columns.emplace_back(text, D);
    }

    std::vector<Arrangement> all;
    all.reserve(counts.size() * bars.size() * columns.size());
    for (const auto& [text, D] : columns)
        for (const int n : counts)
            for (const double d : bars) {
                const long double dd = d;
                const double a0 = toDouble(kPi * dd * dd / 400.0L); // mm² / 100
                all.push_back(
                    {text, D, n, d, a0, toDouble(n * static_cast<long double>(a0)), {}, {}, {}});
            }
    std::stable_sort(all.begin(), all.end(), searchedBefore);
    return all;
}

bool searchedBefore(const Arrangement& x, const Arrangement& y) {
    if (x.as != y.as) return x.as < y.as;
    if (x.bars != y.bars) return x.bars < y.bars;
    return x.diameter < y.diameter;
}

namespace {

// Gives each arrangement the texts and the detailing checks of its bar's design data, and
// keeps those that meet every check (As,min and As,max are the search's own limits); the
// others are passed over.
std::vector<PassedOver> keepDetailed(std::vector<Arrangement>& all, const DesignInput& design,
                                     const SectionTexts& section, double NEdMax, double fyd) {
    std::vector<PassedOver> passedOver;
    std::vector<Arrangement> kept;
    for (Arrangement a : all) {
        if (design.data.link > a.barDiameter) {
            const DesignDatumError thicker(
                DesignField::link, DesignFault::linkLargerThanBar,
                {formatShortest(design.data.link), formatShortest(a.barDiameter)});
            passedOver.push_back({a, {}, thicker.reason(TOznacz_Jezyk::en)});
            continue;
        }
        const DesignInput own = withBar(design, a.barDiameter);
        SectionTexts texts = section;
        writeModelTexts(modelNumbers(own.data), texts);
        a.a0Text = texts[Input::a0];
        a.coverText = texts[Input::cover];
        const double cover = static_cast<double>(parseFloatText(a.coverText));
        if (!coverFits(cover, a.diameter / 2)) continue; // bars outside the concrete
        a.detailing = columnDetailing(own, a.diameter, a.bars, NEdMax, fyd);
        const auto unmet =
            std::find_if(a.detailing.begin(), a.detailing.end(), [](const DetailingCheck& c) {
                return !c.pass && c.rule != DetailingRule::minimumSteel &&
                       c.rule != DetailingRule::maximumSteel;
            });
        if (unmet != a.detailing.end())
            passedOver.push_back({a, *unmet, {}});
        else
            kept.push_back(std::move(a));
    }
    all = std::move(kept);
    return passedOver;
}

} // namespace

DesignResult searchDesign(const SectionTexts& section, const DesignCatalogue& catalogue,
                          const std::vector<LoadCase>& loads, const CheckOptions& options,
                          std::size_t listed, const FaultPlaces& places, const DesignInput* design,
                          const ArrangementTest& test) {
    if (loads.empty()) throw EngineError("No load cases");
    std::vector<Arrangement> all = designArrangements(catalogue);
    const SectionTexts texts = searchedTexts(section, design);
    DesignResult result;
    for (const LoadCase& c : loads)
        result.NEdMax = std::max(result.NEdMax, c.NEd);
    result.fyd = toDouble(parseFloatText(texts[Input::fyd]));
    if (design) {
        result.passedOver = keepDetailed(all, *design, texts, result.NEdMax, result.fyd);
        if (all.empty()) return result; // every arrangement turned down by its detailing
    }
    Rater rater(texts, loads, options, places);
    keepCoverFitting(all, texts[Input::cover], rater);
    result.arrangements = all.size();
    std::vector<ReinforcementLimits> limits;
    std::vector<bool> inside;
    for (const Arrangement& a : all) {
        try {
            limits.push_back(reinforcementLimits(a.diameter, result.NEdMax, result.fyd));
        } catch (const EngineError& e) {
            if (!isFloatingPointFault(e)) throw; // an fyd that is no positive number
            throw EngineError(arrangementText(a) + ": " + e.what()); // its diameter
        }
        inside.push_back(withinLimits(a.as, limits.back()));
        result.withinLimits += inside.back() ? 1 : 0;
    }

    for (std::size_t i = 0;
         i < all.size() && result.passing.size() < std::max<std::size_t>(listed, 1); ++i) {
        if (!inside[i]) continue;
        std::optional<RatedArrangement> rated;
        try {
            rated = rater.ratePassing(all[i]);
        } catch (const CaseNotRatable& e) {
            // Passed over, as an arrangement failing a detailing check is.
            result.passedOver.push_back({all[i], {}, e.what()});
            continue;
        }
        if (!rated) continue;
        if (!test || test(*rated))
            result.passing.push_back(*rated);
        else if (result.passing.empty() && !result.refused)
            result.refused = rated;
    }
    std::stable_sort(result.passedOver.begin(), result.passedOver.end(),
                     [](const PassedOver& x, const PassedOver& y) {
                         return searchedBefore(x.arrangement, y.arrangement);
                     });
    if (!result.passing.empty()) {
        // Only the lighter ones than the choice were passed over on the way to it.
        const Arrangement& choice = result.passing.front().arrangement;
        std::erase_if(result.passedOver,
                      [&](const PassedOver& p) { return !searchedBefore(p.arrangement, choice); });
        return result;
    }

    // Nothing passes: the closest within the limits, and whether a bar area outside them
    // would have carried the loads (the larger areas first, as they are likelier to pass).
    double bound = std::numeric_limits<double>::infinity();
    // (The arrangements that cannot be rated were passed over above.)
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!inside[i]) continue;
        try {
            if (auto rated = rater.rateBelow(all[i], bound)) {
                bound = rated->eta;
                result.best = std::move(rated);
            }
        } catch (const CaseNotRatable&) {
        }
    }
    for (std::size_t i = all.size(); i-- > 0;) {
        if (inside[i]) continue;
        bool& carries =
            all[i].as > limits[i].maximum ? result.carriesAboveMaximum : result.carriesBelowMinimum;
        try {
            if (!carries && rater.ratePassing(all[i])) carries = true;
        } catch (const CaseNotRatable&) {
        }
    }
    return result;
}

SectionTexts searchedTexts(const SectionTexts& section, const DesignInput* design) {
    SectionTexts texts = section;
    if (design) writeModelTexts(modelNumbers(design->data), texts);
    return texts;
}

std::string arrangementText(const Arrangement& a) {
    return std::to_string(a.bars) + " x " + formatShortest(a.barDiameter) +
           " mm on D = " + formatShortest(a.diameter) + " m";
}

} // namespace varnela
