/*
 * Answers whether two master configs differ, checks records before use and copies or searches
 * them. Equality descends from config to event, then to the event's meta, packages, awards and raw
 * settings; `NullOrEqual` settles null records on the way and `SameElements` pairs list entries by
 * id. The functions keep no state between calls and leave their inputs unchanged, and the validity
 * checks write `error` only when they answer false.
 */
#include "events/framework/records/master_config_ext.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

namespace tessaly::events {

namespace {

/// Null on both sides is equal, null on one side is not; otherwise `equal` decides.
template <class T, class Equal>
bool NullOrEqual(const std::shared_ptr<T>& first, const std::shared_ptr<T>& second, Equal equal) {
  // With either side null the answer is settled here, so `equal` may dereference both of its
  // arguments.
  if (!first || !second) return !first && !second;
  return equal(*first, *second);
}

/// Both lists hold the same elements in any order. The n-th element of `first` with a key is compared with the n-th
/// element of `second` with that key, so a list with repeated keys equals itself; a null element, and one that has no
/// key, counts as keyed by none and meets the other side's in the same way. `key` takes an element that is not null.
/// The elements of `second` are grouped by key first: a reply may hold tens of thousands of them, all with one key.
template <class T, class Key, class Equal>
bool SameElements(const std::vector<std::shared_ptr<T>>& first, const std::vector<std::shared_ptr<T>>& second, Key key,
                  Equal equal) {
  // Equal sizes make the one-way pass below enough: each element of `first` claims a different
  // element of `second`, so none of `second` can be left over.
  if (first.size() != second.size()) return false;
  using KeyType = decltype(std::optional(key(std::declval<const T&>())));
  // `std::optional(...)` does not nest a key that is already optional, so a null event and an
  // event without meta share the empty key. They still differ once paired: {null, no meta} against
  // {no meta, null} is unequal.
  const auto keyOf = [&](const std::shared_ptr<T>& element) { return element ? KeyType(key(*element)) : KeyType(); };
  // Holds the addresses of the elements of `second`, which must stay unmodified meanwhile. Each
  // group keeps list order, and the pairing of repeated keys depends on it.
  std::map<KeyType, std::vector<const std::shared_ptr<T>*>> secondByKey;
  for (const std::shared_ptr<T>& element : second) secondByKey[keyOf(element)].push_back(&element);
  std::map<KeyType, std::size_t> occurrences;
  for (const std::shared_ptr<T>& element : first) {
    const KeyType wanted = keyOf(element);
    // Counts from zero per key. Awards (7,10), (9,1), (7,20) give occurrences 0, 0, 1, so they
    // equal (7,10), (7,20), (9,1) but not (7,20), (7,10), (9,1).
    const std::size_t occurrence = occurrences[wanted]++;
    const auto group = secondByKey.find(wanted);
    // The size test guards the index. With keys 7, 7, 9 against 7, 9, 9, the second 7 has
    // occurrence 1 in a group of one, and the lists differ.
    if (group == secondByKey.end() || occurrence >= group->second.size() ||
        !equal(element, *group->second[occurrence])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool MasterConfigExt::IsValid(const MasterConfigPtr& config, std::string& error) {
  if (config) return true;
  error = "config is null";
  return false;
}

bool MasterConfigExt::IsEquals(const MasterConfigPtr& config1, const MasterConfigPtr& config2) {
  // A null config and one without events count as the same, and past the return below both
  // pointers are safe to dereference. A list holding a single null event is not empty.
  const bool firstEmpty = !config1 || config1->Content.empty();
  const bool secondEmpty = !config2 || config2->Content.empty();
  if (firstEmpty || secondEmpty) return firstEmpty && secondEmpty;
  // An event without meta has no id to read, so it is given no key instead of a made-up id such as
  // 0, which could meet a real event's.
  const auto id = [](const MasterConfigEvent& event) -> std::optional<std::uint32_t> {
    if (!event.Meta) return std::nullopt;
    return event.Meta->EventId;
  };
  return SameElements(config1->Content, config2->Content, id, &MasterConfigEventExt::IsEquals);
}

bool MasterConfigEventExt::IsValid(const MasterConfigEventPtr& event, std::string& error) {
  if (!event) {
    error = "event is null";
    return false;
  }
  // Code that has passed this check may read `Meta` directly. Null packages or awards do not make
  // an event invalid, so loops over those lists must still test each element.
  if (!event->Meta) {
    error = "event's meta is null";
    return false;
  }
  return true;
}

bool MasterConfigEventExt::IsEquals(const MasterConfigEventPtr& event1, const MasterConfigEventPtr& event2) {
  return NullOrEqual(event1, event2, [](const MasterConfigEvent& first, const MasterConfigEvent& second) {
    // Stands in for absent settings, so null and empty `SpecificConfigData` compare equal. Being a
    // named object, it lets the references below bind without copying bytes.
    static const base::Bytes kNone;
    const base::Bytes& data1 = first.SpecificConfigData ? *first.SpecificConfigData : kNone;
    const base::Bytes& data2 = second.SpecificConfigData ? *second.SpecificConfigData : kNone;
    // Evaluation stops at the first difference, so an event whose meta changed costs neither the
    // grouping of its lists nor the comparison of its settings.
    return MasterConfigEventMetaExt::IsEquals(first.Meta, second.Meta) &&
           SameElements(
               first.Packages, second.Packages, [](const auto& package) { return package.PackageId; },
               &MasterConfigEventPackageExt::IsEquals) &&
           SameElements(
               first.Awards, second.Awards, [](const auto& award) { return award.AwardId; },
               &MasterConfigEventAwardExt::IsEquals) &&
           data1 == data2;
  });
}

MasterConfigEventPtr MasterConfigEventExt::CreateCopy(const MasterConfigEventPtr& event) {
  if (!event) return nullptr;
  auto copy = std::make_shared<MasterConfigEvent>();
  if (event->Meta) copy->Meta = std::make_shared<MasterConfigEventMeta>(*event->Meta);
  for (const auto& package : event->Packages) {
    // A null entry is copied as null rather than dropped; otherwise the list sizes would differ
    // and the copy would no longer equal its source.
    copy->Packages.push_back(package ? std::make_shared<MasterConfigEventPackage>(*package) : nullptr);
  }
  for (const auto& award : event->Awards) {
    copy->Awards.push_back(award ? std::make_shared<MasterConfigEventAward>(*award) : nullptr);
  }
  // Only the pointer is copied, so writing to these bytes through the copy would also change the
  // source event.
  copy->SpecificConfigData = event->SpecificConfigData;
  return copy;
}

bool MasterConfigEventMetaExt::IsEquals(const std::shared_ptr<MasterConfigEventMeta>& meta1,
                                        const std::shared_ptr<MasterConfigEventMeta>& meta2) {
  return NullOrEqual(meta1, meta2, [](const MasterConfigEventMeta& first, const MasterConfigEventMeta& second) {
    if (first.EventType != second.EventType || first.EventId != second.EventId ||
        first.UpdatedAtUnix != second.UpdatedAtUnix || first.AnalyticsId != second.AnalyticsId ||
        first.DurationSec != second.DurationSec || first.StartConditions.size() != second.StartConditions.size()) {
      return false;
    }
    // Conditions are looked up by type, so {1: 5, 3: 10} equals {3: 10, 1: 5}. This pass would not
    // notice extra conditions in `second`; the size comparison above rules them out.
    return std::all_of(first.StartConditions.begin(), first.StartConditions.end(), [&](const auto& entry) {
      const auto match = second.StartConditions.find(entry.first);
      return match != second.StartConditions.end() && match->second == entry.second;
    });
  });
}

bool MasterConfigEventPackageExt::IsEquals(const MasterConfigEventPackagePtr& package1,
                                           const MasterConfigEventPackagePtr& package2) {
  return NullOrEqual(package1, package2,
                     [](const MasterConfigEventPackage& first, const MasterConfigEventPackage& second) {
                       return first.PackageType == second.PackageType && first.PackageId == second.PackageId &&
                              first.UpdatedAtUnix == second.UpdatedAtUnix && first.SizeBytes == second.SizeBytes &&
                              first.Url == second.Url;
                     });
}

MasterConfigEventPackagePtr MasterConfigEventPackageExt::GetPackage(
    const std::vector<MasterConfigEventPackagePtr>& packages, EventPackageType type) {
  // Compares numbers, so a package type that `EventPackageType` does not name is passed over. The
  // result is the list's own record, not a copy, and changes made through it show in the config.
  const auto match = std::find_if(packages.begin(), packages.end(), [type](const MasterConfigEventPackagePtr& package) {
    return package && package->PackageType == static_cast<std::uint32_t>(type);
  });
  return match == packages.end() ? nullptr : *match;
}

bool MasterConfigEventAwardExt::IsEquals(const MasterConfigEventAwardPtr& award1,
                                         const MasterConfigEventAwardPtr& award2) {
  return NullOrEqual(award1, award2, [](const MasterConfigEventAward& first, const MasterConfigEventAward& second) {
    return first.AwardId == second.AwardId && first.Value == second.Value;
  });
}

}  // namespace tessaly::events
