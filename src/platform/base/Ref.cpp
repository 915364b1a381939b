/*
 * Keeps the small record that tells references whether their object still lives; the object and
 * its references each count as a holder, and the last to let go deletes it.
 */
#include "platform/base/Ref.h"

Object::~Object() {
    EndLife();
    if (--life_->holders == 0) delete life_;
}

RefBase& RefBase::operator=(const RefBase& other) {
    // The copy takes its hold before the old one is released, so assigning a reference to itself
    // does not drop the count to zero.
    RefBase copy(other);
    std::swap(object_, copy.object_);
    std::swap(life_, copy.life_);
    return *this;
}

RefBase::~RefBase() {
    if (life_ && --life_->holders == 0) delete life_;
}

Object* RefBase::LiveTarget() const {
    if (!*this) throw std::logic_error("a reference to an object that is gone or was never set was followed");
    return object_;
}
