/// Relays of trigger contacts (see ContactRelay): another collider entering, staying in or leaving this object's
/// trigger, in 2D or 3D. The code events give the other collider. The treatment steps subscribe to the 2D ones on
/// the face's parts and the tools to learn where a tool touches.
#pragma once

#include "core/Core.h"
#include "core/components/ContactEvents.h"
#include "core/components/ContactRelay.h"
#include "engine/base/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/ContactListener3D.h"

namespace Core {

class CommonTriggerEnter2D final : public ContactRelay<Core::OnTriggerEnter2DEvent, Collider2D&>,
                                   public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonTriggerEnter2D>& type);
    Event OnTriggerEnter2DEvent;

private:
    void OnTriggerEnter2D(Collider2D& other) override { Relay(other.GetObject(), OnTriggerEnter2DEvent, other); }
};

class CommonTriggerStay2D final : public ContactRelay<Core::OnTriggerStay2DEvent, Collider2D&>,
                                  public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonTriggerStay2D>& type);
    /// Named as the 3D relay's event is.
    Event OnTriggerStayEvent;

private:
    void OnTriggerStay2D(Collider2D& other) override { Relay(other.GetObject(), OnTriggerStayEvent, other); }
};

class CommonTriggerExit2D final : public ContactRelay<Core::OnTriggerExit2DEvent, Collider2D&>,
                                  public IContactListener2D {
public:
    static void Reflect(TypeBuilder<CommonTriggerExit2D>& type);
    Event OnTriggerExit2DEvent;

private:
    void OnTriggerExit2D(Collider2D& other) override { Relay(other.GetObject(), OnTriggerExit2DEvent, other); }
};

class CommonTriggerEnter final : public ContactRelay<Core::OnTriggerEnterEvent, Collider&>, public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonTriggerEnter>& type);
    Event OnTriggerEnterEvent;

private:
    void OnTriggerEnter(Collider& other) override { Relay(other.GetObject(), OnTriggerEnterEvent, other); }
};

class CommonTriggerStay final : public ContactRelay<Core::OnTriggerStayEvent, Collider&>, public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonTriggerStay>& type);
    Event OnTriggerStayEvent;

private:
    void OnTriggerStay(Collider& other) override { Relay(other.GetObject(), OnTriggerStayEvent, other); }
};

class CommonTriggerExit final : public ContactRelay<Core::OnTriggerExitEvent, Collider&>, public IContactListener3D {
public:
    static void Reflect(TypeBuilder<CommonTriggerExit>& type);
    Event OnTriggerExitEvent;

private:
    void OnTriggerExit(Collider& other) override { Relay(other.GetObject(), OnTriggerExitEvent, other); }
};

}  // namespace Core
