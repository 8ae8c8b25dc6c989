/*
 * Keeps the registered products in memory and their selection and unlock state in the preference
 * store, under keys built from type names and ids. Buying goes through the same selection step as
 * a plain choice, which writes the id first and then queues an event for the subscribers. One loop
 * drains that queue, so selections made by handlers are delivered in order and not nested.
 */
#include "platform/kit/skin_store.h"

#include <algorithm>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace velmora {

namespace {
// Not owned: whoever installs a store keeps it alive, and its destructor clears this pointer.
SkinStore* gInstance = nullptr;
}

SkinStore::SkinStore(PreferenceStore& prefs) : prefs_(prefs) {}

SkinStore::~SkinStore() {
    // Destroying a store that is not the installed one must leave the installed one in place.
    if (gInstance == this)
        gInstance = nullptr;
}

// These names are part of the saved keys, so renaming one cuts players off from the selections and
// unlocks stored under the old name.
std::string_view SkinStore::TypeName(StoreProductType type) {
    switch (type) {
        case StoreProductType::CharacterSkin:
            return "CharacterSkin";
        case StoreProductType::EnvironmentSkin:
            return "EnvironmentSkin";
        case StoreProductType::Coins:
            return "Coins";
        case StoreProductType::smoke:
            return "smoke";
        case StoreProductType::spin:
            return "spin";
        case StoreProductType::carSkin:
            return "carSkin";
    }
    return "unknown";
}

std::string SkinStore::SelectedKey(StoreProductType type) {
    return kSelectedKeyPrefix + std::string(TypeName(type));
}

void SkinStore::AddProduct(std::shared_ptr<StoreProduct> product) {
    VELMORA_CHECK(product != nullptr, "an empty store product");
    // Type and id are compared together, so two types may use the same id.
    VELMORA_CHECK(GetProduct(product->type, product->id) == nullptr,
                  "two store products of type " + std::string(TypeName(product->type)) + " with id " +
                      std::to_string(product->id));
    products_.push_back(std::move(product));
}

// The store keeps a share in the product and has no way to remove one, so the pointer stays valid
// as long as the store lives.
StoreProduct* SkinStore::GetProduct(StoreProductType type, int id) const {
    for (auto& p : products_)
        if (p->type == type && p->id == id)
            return p.get();
    return nullptr;
}

std::vector<StoreProduct*> SkinStore::GetProducts(StoreProductType type) const {
    std::vector<StoreProduct*> out;
    for (auto& p : products_)
        if (p->type == type)
            out.push_back(p.get());
    return out;
}

StoreProduct* SkinStore::GetSelectedProduct(StoreProductType type) const {
    // With nothing stored this is the first product's own id or kNoProduct, so the error below is
    // reached only for a stored id.
    const int id = GetSelectedId(type);
    if (StoreProduct* selected = GetProduct(type, id))
        return selected;
    const std::vector<StoreProduct*> products = GetProducts(type);
    if (products.empty())
        return nullptr;
    // A saved id that names no product (an edited save, a skin list that has
    // shrunk) is a fault of that key: the default product is used, once logged.
    if (reportedUnknown_.insert(type).second)
        Log::Error("The stored " + SelectedKey(type) + " " + std::to_string(id) +
                   " names no product; product " + std::to_string(products.front()->id) + " is used instead");
    return products.front();
}

int SkinStore::GetSelectedId(StoreProductType type) const {
    if (auto id = prefs_.FindInt(SelectedKey(type)))
        return *id;
    for (auto& p : products_)
        if (p->type == type)
            return p->id;
    return kNoProduct;
}

void SkinStore::SetSelectedId(StoreProductType type, int id) {
    prefs_.SetInt(SelectedKey(type), id);
}

bool SkinStore::HasSelectedId(StoreProductType type) const {
    return prefs_.FindInt(SelectedKey(type)).has_value();
}

std::string SkinStore::UnlockedKey(StoreProductType type, int id) {
    return kUnlockedKeyPrefix + std::string(TypeName(type)) + "_" + std::to_string(id);
}

bool SkinStore::IsUnlocked(const StoreProduct& product) const {
    // Only a stored value of exactly 1 counts as unlocked; a missing key leaves a priced product
    // locked.
    return product.price <= 0 || prefs_.GetInt(UnlockedKey(product.type, product.id)) == 1;
}

void SkinStore::Unlock(const StoreProduct& product) {
    prefs_.SetInt(UnlockedKey(product.type, product.id), 1);
}

SkinStore::PurchaseResult SkinStore::BuyOrSelect(StoreProduct& product, int balance,
                                                 const std::function<void(int)>& spend) {
    if (IsUnlocked(product)) {
        SelectProduct(product);
        return PurchaseResult::Selected;
    }
    // A balance equal to the price is enough: at price 100, 100 buys and 99 does not. The balance
    // is only compared here; taking the coins is left to `spend`.
    if (balance < product.price)
        return PurchaseResult::NotEnoughCoins;
    spend(product.price);
    Unlock(product);
    // The purchase is kept at once: a crash must not lose coins already spent.
    prefs_.Save();
    SelectProduct(product);
    return PurchaseResult::Bought;
}

void SkinStore::SelectProduct(StoreProduct& product) {
    // Matched by address, not by type and id, so a copy of a registered product fails the check.
    auto it = std::find_if(products_.begin(), products_.end(), [&](auto& p) { return p.get() == &product; });
    VELMORA_CHECK(it != products_.end(), "selecting a product that is not in the store");
    SetSelectedId(product.type, product.id);
    pendingEvents_.push_back(*it);
    // A handler that selects again ends here; the outer loop delivers its event once all handlers
    // have had the current one.
    if (dispatching_)
        return;
    dispatching_ = true;
    // Resets the state in a destructor, so a handler that throws cannot leave dispatching_ set and
    // silence later events.
    struct EndDispatch {
        SkinStore& store;
        ~EndDispatch() {
            store.pendingEvents_.clear();
            store.dispatching_ = false;
        }
    } end{*this};
    // By index: handlers may select again, which appends to the queue.
    for (size_t i = 0; i < pendingEvents_.size(); ++i) {
        // A copy, because a push from a handler may reallocate the queue.
        std::shared_ptr<StoreProduct> selected = pendingEvents_[i];
        // Iterating a copy lets handlers subscribe and unsubscribe freely; one added now first
        // hears the next queued event.
        auto handlers = handlers_;
        for (auto& sub : handlers) {
            // A handler unsubscribed by an earlier one in this round is not called.
            bool live = std::any_of(handlers_.begin(), handlers_.end(),
                                    [&](const Subscription& s) { return s.token == sub.token; });
            if (live)
                sub.handler(*selected);
        }
    }
}

int SkinStore::SubscribeProductSelected(ProductSelectedHandler handler) {
    int token = nextToken_++;
    handlers_.push_back(Subscription{token, std::move(handler)});
    return token;
}

void SkinStore::UnsubscribeProductSelected(int token) {
    std::erase_if(handlers_, [&](const Subscription& s) { return s.token == token; });
}

SkinStore& SkinStore::Instance() {
    VELMORA_CHECK(gInstance != nullptr, "no skin store is installed");
    return *gInstance;
}

bool SkinStore::HasInstance() {
    return gInstance != nullptr;
}

void SkinStore::SetInstance(SkinStore* store) {
    gInstance = store;
}

}  // namespace velmora
