/*
 * Switches on one of two notice objects when the Publisher raises the matching event.
 */
#include "engine/publisher/PublisherNotices.h"

#include "engine/data/Schema.h"
#include "engine/publisher/Publisher.h"

namespace quendrel {

void PublisherNotices::Describe(Schema<PublisherNotices>& schema) {
    // Both refs are required because the handlers in OnCreate use them without a null check.
    schema.Field("privacyPolicy", &PublisherNotices::_privacyPolicy).Required();
    schema.Field("customerService", &PublisherNotices::_customerService).Required();
}

void PublisherNotices::OnCreate() {
    Use<Publisher>().OnPrivacyPolicyOpened.Subscribe(this, [this] { _privacyPolicy->SetActive(true); });
    Use<Publisher>().OnCustomerServiceOpened.Subscribe(this, [this] { _customerService->SetActive(true); });
}

}  // namespace quendrel
