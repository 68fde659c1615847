/*
 * Turns the contacts listed in a step into events for those that are new. Report sorts the list,
 * drops duplicates, compares it with the previous report, then tells both sides of each new pair.
 * VisitorsOf reads the kept report, so it answers as of the last one.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/ColliderEntry.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/Listeners.h"

namespace quendrel {

void Contacts::AddCollision(const ColliderEntry& first, const ColliderEntry& second) {
    // The lower id goes first, so a pair has one key whichever way round it is found: 7 and 3 give
    // (3, 7, false). Visits are not swapped, as their first must be the trigger.
    if (first.id > second.id) return AddCollision(second, first);
    _listed.push_back({{first.id, second.id, false}, first.collider, second.collider});
}

void Contacts::AddVisit(const ColliderEntry& trigger, const ColliderEntry& visitor) {
    _listed.push_back({{trigger.id, visitor.id, true}, trigger.collider, visitor.collider});
}

void Contacts::Report() {
    std::ranges::sort(_listed, {}, &Contact::key);
    const auto isSame = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    _listed.erase(std::unique(_listed.begin(), _listed.end(), isSame), _listed.end());

    std::vector<Contact> begun;
    // Both lists are sorted by key, so one pass is enough. If keys 1 and 4 are known and 2 and 4
    // listed, 2 is new and 4 keeps its serial.
    auto known = _reported.begin();
    for (Contact& contact : _listed) {
        while (known != _reported.end() && known->key < contact.key) ++known;
        const bool isKnown = known != _reported.end() && known->key == contact.key;
        contact.serial = isKnown ? known->serial : ++_lastSerial;
        if (!isKnown) begun.push_back(contact);
    }
    // Done before any listener runs, so one that asks for visitors sees this report. The loop
    // below uses a separate list, which listeners can't disturb by forgetting visitors.
    _reported.swap(_listed);
    _listed.clear();

    for (const Contact& contact : begun) {
        // An earlier listener may have switched either off.
        if (!contact.first->IsRunning() || !contact.second->IsRunning()) continue;
        const auto hear = contact.IsVisit() ? &IContactListener::OnTriggerEnter : &IContactListener::OnCollisionEnter;
        TellListeners(contact.first->Object(), hear, *contact.second);
        TellListeners(contact.second->Object(), hear, *contact.first);
    }
}

std::vector<Ref<Collider>> Contacts::VisitorsOf(const SceneObject& object) const {
    std::vector<const Contact*> visits;
    for (const Contact& contact : _reported) {
        if (contact.IsVisitTo(object) && contact.second) visits.push_back(&contact);
    }
    // The report is in key order; serials restore the order of arrival.
    std::ranges::sort(visits, {}, &Contact::serial);

    std::vector<Ref<Collider>> visitors;
    visitors.reserve(visits.size());
    for (const Contact* visit : visits) visitors.push_back(visit->second);
    return visitors;
}

void Contacts::ForgetVisitorsOf(const SceneObject& object) {
    // A visitor that is still inside counts as new in the next report, with a new serial and a new
    // event.
    std::erase_if(_reported, [&object](const Contact& contact) { return contact.IsVisitTo(object); });
}

bool Contacts::Contact::IsVisitTo(const SceneObject& object) const {
    return IsVisit() && first && first->IsRunning() && &first->Object() == &object;
}

}  // namespace quendrel
