#pragma once
// The kit's store of skins and other products: the registered products, the
// selected product of each type, and a product-selected event. The game derives
// its skin products from StoreProduct.
//
// The selected id of a type is kept in the preference store under
// "skinstore_selected_" + the type's name ("skinstore_selected_CharacterSkin").
// With no id stored the first registered product of the type is the selected
// one; a stored id that names no product of the type selects the first product
// too (logged once), and reads back as stored.
//
// A product with a price is locked until it is bought; its unlock lives under
// "skinstore_unlocked_" + the type's name + "_" + its id. A product of no price
// is always unlocked.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class PreferenceStore;

enum class StoreProductType {
    CharacterSkin = 0,
    EnvironmentSkin = 1,
    Coins = 2,
    smoke = 3,
    spin = 4,
    carSkin = 5
};

class StoreProduct {
  public:
    StoreProduct(int productId, StoreProductType productType) : id(productId), type(productType) {}
    virtual ~StoreProduct() = default;

    int id;
    StoreProductType type;
    // Coins to unlock it; 0 or less is free.
    int price = 0;
};

class SkinStore {
  public:
    static constexpr const char* kSelectedKeyPrefix = "skinstore_selected_";
    static constexpr const char* kUnlockedKeyPrefix = "skinstore_unlocked_";
    static constexpr int kNoProduct = -1;

    explicit SkinStore(PreferenceStore& prefs);
    ~SkinStore();
    SkinStore(const SkinStore&) = delete;
    SkinStore& operator=(const SkinStore&) = delete;

    static std::string_view TypeName(StoreProductType type);
    static std::string SelectedKey(StoreProductType type);
    static std::string UnlockedKey(StoreProductType type, int id);

    // Two products of one type with one id are a contract violation.
    void AddProduct(std::shared_ptr<StoreProduct> product);
    StoreProduct* GetProduct(StoreProductType type, int id) const;
    std::vector<StoreProduct*> GetProducts(StoreProductType type) const;

    // The product of the selected id, else the first product of the type, else nullptr.
    StoreProduct* GetSelectedProduct(StoreProductType type) const;
    // The stored id, else the first product's, else kNoProduct.
    int GetSelectedId(StoreProductType type) const;
    // Stores the id (registered or not) without firing the event.
    void SetSelectedId(StoreProductType type, int id);
    // Whether an id of the type has been stored.
    bool HasSelectedId(StoreProductType type) const;
    // Stores the product's id and fires the product-selected event. An event
    // raised from inside a handler is delivered after the current one.
    void SelectProduct(StoreProduct& product);

    bool IsUnlocked(const StoreProduct& product) const;
    void Unlock(const StoreProduct& product);

    enum class PurchaseResult { Selected, Bought, NotEnoughCoins };
    // An unlocked product is selected at no charge. A locked one is bought
    // when `balance` covers its price: `spend(price)` runs, the product
    // unlocks and is selected. Otherwise nothing changes.
    PurchaseResult BuyOrSelect(StoreProduct& product, int balance, const std::function<void(int)>& spend);

    using ProductSelectedHandler = std::function<void(StoreProduct&)>;
    int SubscribeProductSelected(ProductSelectedHandler handler);
    void UnsubscribeProductSelected(int token);

    // The store of the running game. A store uninstalls itself when destroyed.
    static SkinStore& Instance();
    static bool HasInstance();
    static void SetInstance(SkinStore* store);

  private:
    PreferenceStore& prefs_;
    std::vector<std::shared_ptr<StoreProduct>> products_;
    struct Subscription {
        int token;
        ProductSelectedHandler handler;
    };
    std::vector<Subscription> handlers_;
    int nextToken_ = 1;
    std::vector<std::shared_ptr<StoreProduct>> pendingEvents_;
    bool dispatching_ = false;
    mutable std::set<StoreProductType> reportedUnknown_;
};

}  // namespace velmora
