/*
 * Fills a Design from an open machine, writes its pay table and strips as JSON, and replaces them
 * from such JSON. Each read first prints the old value, and blank input keeps it. A changed pay
 * table is rebuilt once all its entries are in.
 */
#include "design.h"

#include "engine/json/json.h"
#include "slots/machine/slot_controller.h"

namespace {

// Writing and reading both walk this table, so a field added here travels both ways under one
// name.
constexpr std::pair<const char*, int Award::*> awardFields[] = {{"pay", &Award::pay},
                                                                {"freeSpins", &Award::freeSpins},
                                                                {"payMult", &Award::payMult},
                                                                {"freeSpinsMult", &Award::freeSpinsMult}};

template <class Ids>
Json idsJson(const Ids& ids) {
    std::vector<Json> elements;
    std::ranges::transform(ids, std::back_inserter(elements), &Json::whole);
    return Json::array(elements);
}

// The lowest id differs by caller: pay lines also admit PayLine::any, strips start at 0. The range
// is checked before the cast to int, so a huge number cannot turn into a valid id.
template <class Ids>
Ids readIds(const Json& list, int lowest, const Design& design) {
    Ids ids;
    for (const Json& id : list.elements()) {
        if (id.toWhole() < lowest || id.toWhole() >= std::ssize(design.machine.slotIcons))
            throw Failure("There is no symbol " + id.toText());
        ids.push_back(static_cast<int>(id.toWhole()));
    }
    return ids;
}

} // namespace

// The strips are copies, so trying others leaves the machine alone. The machine itself is only
// referenced and must outlive the design.
Design::Design(const SlotController& machine) : machine(machine), payTable(machine.writtenPayTable()) {
    for (const Ref<SlotGroupBehavior>& reel : machine.reels())
        strips.push_back(reel->symbOrder);
}

QByteArray payTableJson(const Design& design) {
    std::vector<Json> entries;
    for (const PayLine& entry : design.payTable.payLines) {
        std::vector<std::pair<QString, Json>> members{{"line", idsJson(entry.line)}};
        for (const auto& [name, field] : awardFields)
            members.emplace_back(name, Json::whole(entry.*field));
        entries.push_back(Json::object(members));
    }
    return Json::object({{"list", Json::array(entries)}}).serialize();
}

QByteArray stripJson(const Design& design, int reel) {
    return Json::object({{"list", idsJson(design.strips.at(reel))}}).serialize();
}

void readPayTable(Design& design, const QByteArray& json) {
    printLine("old paytable json: " + payTableJson(design));
    if (json.trimmed().isEmpty())
        return printLine("payTableJsonString : empty");
    design.payTable.payLines.clear();
    for (const Json& record : Json::parse(json)["list"].elements()) {
        PayLine& entry = design.payTable.payLines.emplace_back();
        entry.line = readIds<std::vector<int>>(record["line"], PayLine::any, design);
        for (const auto& [name, field] : awardFields) {
            // A missing member leaves the field at the value a new entry starts with.
            if (!record[name].isNull())
                entry.*field = MathOrbel::saturated(record[name].toWhole());
        }
    }
    design.payTable.Rebuild();
}

void readStrip(Design& design, int reel, const QByteArray& json) {
    // Besides printing, this guards the index: stripJson uses at(), which throws for a reel that
    // does not exist before the strip is assigned below.
    printLine("old reel symborder json: " + stripJson(design, reel));
    if (json.trimmed().isEmpty())
        return printLine("orderJsonString : empty");
    design.strips[reel] = readIds<QList<int>>(Json::parse(json)["list"], 0, design);
    // With an empty strip, a symbol's share would be 0 divided by 0, and the simulation would find
    // no window to count.
    if (design.strips[reel].isEmpty())
        throw Failure("A strip cannot be empty");
}
