/*
 * Builds the text of a state dump from the game record and the plain dump structs. Small helpers
 * each turn one part into a JSON value, and StateToJson joins them under their keys and prints the
 * result. The ordered JSON type keeps keys as they were inserted, so the order of the assignments
 * is the order in the output and moving a line changes the text.
 */
#include "app/state_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Makes an array of any iterable of values. The branch is chosen at compile time from the element
// type: a Real48 is converted to double, anything else goes in as it is, so bools stay true or
// false. Starting from Json::array() makes an empty input print as [] and not null.
template <typename Array>
Json Numbers(const Array& values) {
  Json out = Json::array();
  for (const auto& v : values) {
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, game::Real48>) {
      out.push_back(static_cast<double>(v));
    } else {
      out.push_back(v);
    }
  }
  return out;
}

// Lists the numbers of the set bits in rising order, not the bits themselves: with only bits 2 and
// 5 set the result is [2, 5].
Json UsedEvents(const game::GameState& g) {
  Json out = Json::array();
  for (size_t e = 0; e < g.usedEvents.size(); ++e) {
    if (g.usedEvents.test(e)) out.push_back(static_cast<int>(e));
  }
  return out;
}

Json GameJson(const game::GameState& g, const ScreenFlagsDump& screen) {
  Json j;
  j["month"] = g.month;
  j["periodCount"] = g.periodCount;
  j["monthOfYear"] = g.monthOfYear;
  j["monthNameIndex"] = g.monthNameIndex;
  j["yearShown"] = g.yearShown;
  j["timeNow"] = g.timeNow;
  j["gameOver"] = g.gameOver;
  j["boardDirty"] = screen.boardDirty;
  j["quotesDirty"] = screen.quotesDirty;
  j["newsUnread"] = g.newsUnread;
  j["monthConfirmed"] = Numbers(g.monthConfirmed);
  j["menuBusy"] = Numbers(screen.menuBusy);
  j["usedEvents"] = UsedEvents(g);
  j["currentEvent"] = g.currentEvent;
  j["lastNewsTopic"] = g.lastNewsTopic;
  j["newsTopic"] = g.newsTopic;
  j["newsCount"] = g.newsCount;
  j["cash"] = Numbers(g.cash);
  j["initialCash"] = g.initialCash;
  j["capitalWindow"] = Numbers(g.capitalWindow);
  j["initialCapital"] = g.initialCapital;
  j["priceStep"] = g.priceStep;
  j["quantityStep"] = g.quantityStep;
  j["tradeCursor"] = g.tradeCursor;
  return j;
}

// The three single Real48 prices need the same cast to double that Numbers applies to array
// elements.
Json CompanyJson(const game::Company& c) {
  Json j;
  j["name"] = c.name;
  j["caption"] = c.caption;
  j["chartName"] = c.chartName;
  j["sharesIssued"] = c.sharesIssued;
  j["price"] = static_cast<double>(c.price);
  j["dividend"] = c.dividend;
  j["priceWindow"] = Numbers(c.priceWindow);
  j["priceShock"] = Numbers(c.priceShock);
  j["trend"] = Numbers(c.trend);
  j["orderMode"] = c.orderMode;
  j["holdQty"] = c.holdQty;
  j["holdPrice"] = c.holdPrice;
  j["buyQty"] = c.buyQty;
  j["buyPrice"] = c.buyPrice;
  j["sellQty"] = c.sellQty;
  j["sellPrice"] = c.sellPrice;
  j["confirmedQty"] = c.confirmedQty;
  j["supply"] = c.supply;
  j["demand"] = c.demand;
  j["playerBuyVolume"] = c.playerBuyVolume;
  j["playerSellVolume"] = c.playerSellVolume;
  j["offered"] = c.offered;
  j["execBuyPrice"] = static_cast<double>(c.execBuyPrice);
  j["execSellPrice"] = static_cast<double>(c.execSellPrice);
  j["unfilledQty"] = c.unfilledQty;
  j["lastMode"] = c.lastMode;
  j["lastQty"] = c.lastQty;
  j["lastPrice"] = c.lastPrice;
  j["holdings"] = Numbers(c.holdings);
  return j;
}

Json WindowsJson(const WindowStackDump& w) {
  // Clamps the depth to the entries there are: depth -1 gives 0, depth 3 with two entries gives 2.
  // The max must come before the cast, since a negative int would turn into a huge size_t. The
  // "depth" key below still shows the unclamped value.
  const size_t shown = std::min(static_cast<size_t>(std::max(w.depth, 0)), w.stack.size());
  Json stack = Json::array();
  for (size_t i = 0; i < shown; ++i) stack.push_back(w.stack[i]);
  Json j;
  j["current"] = w.current;
  j["depth"] = w.depth;
  j["stack"] = stack;
  return j;
}

Json DocumentJson(const std::optional<DocumentDump>& document) {
  // Becomes a JSON null, so the "document" key is present even without a browser.
  if (!document) return nullptr;
  const DocumentDump& d = *document;
  Json history = Json::array();
  // Goes by the vector's own length; unlike the window stack, it is not cut to `depth`.
  for (const HistoryEntryDump& e : d.history) {
    Json entry;
    entry["position"] = e.position;
    entry["topLine"] = e.topLine;
    entry["cursorRow"] = e.cursorRow;
    entry["cursorOffset"] = e.cursorOffset;
    entry["currentLink"] = e.currentLink;
    history.push_back(entry);
  }
  Json j;
  j["name"] = d.name;
  j["position"] = d.position;
  j["topic"] = d.topic;
  j["kind"] = d.kind;
  j["topLine"] = d.topLine;
  j["cursorRow"] = d.cursorRow;
  j["links"] = d.links;
  j["currentLink"] = d.currentLink;
  j["linkShown"] = d.linkShown;
  j["depth"] = d.depth;
  j["history"] = history;
  return j;
}

}  // namespace

std::string StateToJson(const game::GameState& g, uint32_t clockHundredths,
                        const WindowStackDump& windows, std::string_view waitPoint,
                        const std::optional<DocumentDump>& document,
                        const ScreenFlagsDump& screen) {
  Json j;
  j["clock"] = clockHundredths;
  j["game"] = GameJson(g, screen);
  Json companies = Json::array();
  for (const game::Company& c : g.companies) companies.push_back(CompanyJson(c));
  j["companies"] = companies;
  j["windows"] = WindowsJson(windows);
  j["waitPoint"] = waitPoint;
  j["document"] = DocumentJson(document);
  // Names are ASCII; a stray CP866 byte in a caption must not stop a dump.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace app
