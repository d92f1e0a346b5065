#pragma once
// The fields of an object page, declared once in template order: each row names its control, how the value is read
// from and written to the objects, and its range check. The table takes one object, or merges the objects edited
// together, shows the values in the page's data exchange, reads back only what the user changed, and writes that to
// every object, leaving each object's own value wherever the objects still differ.

#include "framework/CCommonValue.h"
#include "framework/CTriBool.h"
#include "framework/ObjectAs.h"
#include "framework/UIObjectTransferDirection.h"
#include "platform/mfc/CString.h"
#include "platform/utility/fixed_point_fwd.h"

#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class CCommonComboBox;
class CCommonGenericObjectComboBoxEx;
class CCommonNumberEdit;
class CDataExchange;
class CEdit;
class CIndeterminateCheckbox;
class CGenericObject;
class CGenericObjectArray;
class CWnd;

namespace ObjectFieldsDetail {

// A getter and a setter: member functions of the object or callables taking it.
template <class Getter, class Setter> struct GetterSetter
{
    Getter get;
    Setter set;
};

template <class F, class Object, class... Args> decltype(auto) Call(const F& f, Object& object, Args&&... args)
{
    if constexpr (std::is_member_function_pointer_v<F>)
        return (object.*f)(std::forward<Args>(args)...);
    else
        return f(object, std::forward<Args>(args)...);
}

// How a row reaches its value: a data member, or a getter and a setter.
template <class Object, class Access> struct Accessor;

template <class Object, class T, class Owner> struct Accessor<Object, T Owner::*>
{
    using Value = T;
    static const T& Get(T Owner::*member, const Object& object) { return object.*member; }
    static void Set(T Owner::*member, Object& object, const T& value) { object.*member = value; }
};

template <class Object, class Getter, class Setter> struct Accessor<Object, GetterSetter<Getter, Setter>>
{
    using Value = std::decay_t<decltype(Call(std::declval<const Getter&>(), std::declval<const Object&>()))>;
    static Value Get(const GetterSetter<Getter, Setter>& access, const Object& object)
    {
        return Call(access.get, object);
    }
    static void Set(const GetterSetter<Getter, Setter>& access, Object& object, const Value& value)
    {
        Call(access.set, object, value);
    }
};

// The number types the rows exchange, and their full range.
template <class T> T Lowest()
{
    if constexpr (std::is_arithmetic_v<T>)
        return std::numeric_limits<T>::lowest();
    else
        return T::from_raw(std::numeric_limits<typename T::format_type>::lowest());
}
template <class T> T Highest()
{
    if constexpr (std::is_arithmetic_v<T>)
        return std::numeric_limits<T>::max();
    else
        return T::from_raw(std::numeric_limits<typename T::format_type>::max());
}

// The controls' side of the rows, one function per kind; each binds its control first. Loading shows the value (a
// differing one as empty, unselected or indeterminate) and clears the control's changed-by-user mark, as showing a
// value marks it too. Saving answers true when it took a value the user gave; a refused value fails the exchange.
CWnd* WindowOf(const CDataExchange* pDX);
// T: std::int16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, FixedPoint2, FixedPoint3.
template <class T>
bool ExchangeNumber(CDataExchange* pDX, int control, CCommonNumberEdit& edit, CCommonValue<T>& value, const T& minimum,
                    const T& maximum);
// Saving reads the box; the row decides what to write.
void ExchangeCheck(CDataExchange* pDX, int control, CTriBool& state);
// Loading sets the box's baseline; saving answers true when the user clicked it away from the loaded state.
bool ExchangeIndeterminateCheck(CDataExchange* pDX, int control, CIndeterminateCheckbox& box, CTriBool& state);
// A box whose window exists shows a state loaded now at once, as its new baseline.
void ShowLoadedCheck(CIndeterminateCheckbox* box, const CTriBool& state);
// -1 while the objects differ; saving takes a button the user chose.
bool ExchangeRadio(CDataExchange* pDX, int firstControl, CCommonValue<int>& index);
bool ExchangeComboIndex(CDataExchange* pDX, int control, CCommonComboBox& combo, CCommonValue<int>& index);
// Saving answers the object the user chose, null when the combo was left alone or shows none.
CGenericObject* ExchangeObjectCombo(CDataExchange* pDX, int control, CCommonGenericObjectComboBoxEx& combo,
                                    CGenericObject* shown);
bool ExchangeText(CDataExchange* pDX, int control, CEdit& edit, CCommonValue<CString>& value);
// In group edit the edit shows the group text, disabled, and is never read.
bool ExchangeName(CDataExchange* pDX, int control, CEdit& edit, CString& name, bool groupEdit,
                  const CString& groupText);
// The state or index a control shows now; the fallback while the page has no window.
CTriBool ShownState(CWnd* window, int control, const CTriBool& fallback);
int ShownRadio(CWnd* window, int firstControl, int fallback);
int ShownComboIndex(CWnd* window, int control, int fallback);
[[noreturn]] void ThrowNoField(const char* function, int control);

} // namespace ObjectFieldsDetail

// A number's accepted values, both ends included; the type's whole range by default.
template <class T> struct NumberRange
{
    T minimum = ObjectFieldsDetail::Lowest<T>();
    T maximum = ObjectFieldsDetail::Highest<T>();
};

// A getter and a setter for a row, where the object has no data member to name.
template <class Getter, class Setter> ObjectFieldsDetail::GetterSetter<Getter, Setter> Accessors(Getter get, Setter set)
{
    return {get, set};
}

template <class Object> class CObjectFields
{
    template <class Access> using ValueOf = typename ObjectFieldsDetail::Accessor<Object, Access>::Value;

public:
    using Objects = std::span<Object* const>;

    CObjectFields() = default;
    CObjectFields(const CObjectFields&) = delete;
    CObjectFields& operator=(const CObjectFields&) = delete;

    // Each row: the control, the group-edit control where there is one, and the value's access (a data member, or
    // Accessors(getter, setter)).
    template <class Access>
    CObjectFields& Number(int control, CCommonNumberEdit& edit, Access access, NumberRange<ValueOf<Access>> range = {})
    {
        return Add(std::make_unique<NumberRow<Access>>(control, edit, access, range));
    }
    // A bool shown in a check box through CTriBool: indeterminate while the objects differ.
    template <class Access> CObjectFields& Check(int control, Access access)
    {
        return Add(std::make_unique<CheckRow<Access>>(control, access));
    }
    // The same in a box that the user can only check or uncheck; it writes only a state the user clicked.
    template <class Access> CObjectFields& Check(int control, CIndeterminateCheckbox& box, Access access)
    {
        return Add(std::make_unique<CheckRow<Access>>(control, access, &box));
    }
    // An int or enumeration that is the index of the checked button of the group starting at firstControl.
    template <class Access> CObjectFields& Radio(int firstControl, Access access)
    {
        return Add(std::make_unique<IndexRow<Access, false>>(firstControl, nullptr, access));
    }
    // An int or enumeration that is the index of the combo's selected item.
    template <class Access> CObjectFields& ComboIndex(int control, CCommonComboBox& combo, Access access)
    {
        return Add(std::make_unique<IndexRow<Access, true>>(control, &combo, access));
    }
    // A pointer to an object the combo offers (a profile, a condition, an exit ...).
    template <class Access>
    CObjectFields& ObjectCombo(int control, CCommonGenericObjectComboBoxEx& combo, Access access)
    {
        return Add(std::make_unique<ObjectComboRow<Access>>(control, combo, access));
    }
    template <class Access> CObjectFields& Text(int control, CEdit& edit, Access access)
    {
        return Add(std::make_unique<TextRow<Access>>(control, edit, access));
    }
    // The object's name; in group edit "Multiple " and the plural of the object's class, or the page's own text.
    CObjectFields& Name(int control, CEdit& edit)
    {
        return Name(control, edit, "Multiple " + Object::GetThisSmartTimeClass()->GetPluralName());
    }
    CObjectFields& Name(int control, CEdit& edit, const CString& groupText)
    {
        return Add(std::make_unique<NameRow>(control, edit, groupText));
    }
    // A field the kinds above do not cover: load (Objects, bool groupEdit), exchange (CDataExchange*), save (Objects).
    template <class Load, class Exchange, class Save> CObjectFields& Custom(Load load, Exchange exchange, Save save)
    {
        return Add(std::make_unique<CustomRow<Load, Exchange, Save>>(load, exchange, save));
    }

    // The page's transfers: one object in the page base's int direction, several edited together in the typed one.
    // Another class throws StandardException; a null array answers 0.
    int TransObjectData(CGenericObject* object, int direction)
    {
        return TransTypedObjectData(&ObjectAs<Object>(object, "CObjectFields::TransObjectData"),
                                    PageTransferDirection(direction));
    }
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction)
    {
        if (objects == nullptr) return 0;
        Transfer(ObjectsAs<Object>(*objects, "CObjectFields::TransObjectArrayData"), true, direction);
        return 1;
    }
    // The typed transfers of pages that leave out what is not theirs: a null object or array answers 0, and
    // elements of another class are skipped.
    int TransTypedObjectData(Object* object, UIObjectTransferDirection direction)
    {
        if (object == nullptr) return 0;
        Object* const objects[] = {object};
        Transfer(objects, false, direction);
        return 1;
    }
    int TransObjectsOfClass(CGenericObjectArray* objects, UIObjectTransferDirection direction)
    {
        if (objects == nullptr) return 0;
        std::vector<Object*> typed;
        for (CGenericObject* object : ObjectAsDetail::ElementsOf(*objects))
            if (auto* element = dynamic_cast<Object*>(object)) typed.push_back(element);
        Transfer(typed, true, direction);
        return 1;
    }

    // Takes each field from the objects: the first one's value, differing when another has another.
    void Load(Objects objects, bool groupEdit)
    {
        m_groupEdit = groupEdit;
        for (const auto& row : m_rows)
            row->Load(objects, groupEdit);
    }
    // Writes each field the user gave a value to every object.
    void Save(Objects objects) const
    {
        for (const auto& row : m_rows)
            row->Save(objects);
    }
    // Part of the page's DoDataExchange: every row in template order.
    void DoDataExchange(CDataExchange* pDX)
    {
        m_window = ObjectFieldsDetail::WindowOf(pDX);
        for (const auto& row : m_rows)
            row->Exchange(pDX, m_groupEdit);
    }

    // For enable rules: a check box's state, a radio group's or combo's index, as the control shows it now (as
    // loaded while the page has no window). A control without such a row throws StandardException.
    CTriBool State(int control) const { return Find(control, "CObjectFields::State").State(m_window); }
    int Value(int control) const { return Find(control, "CObjectFields::Value").Index(m_window); }
    bool IsGroupEdit() const { return m_groupEdit; }

private:
    void Transfer(Objects objects, bool groupEdit, UIObjectTransferDirection direction)
    {
        const bool intoControls = direction == e_objectToControls;
        if (intoControls)
            Load(objects, groupEdit);
        else
            Save(objects);
    }

    class Row
    {
    public:
        explicit Row(int control) : m_control(control) {}
        virtual ~Row() = default;
        int Control() const { return m_control; }
        virtual void Load(Objects objects, bool groupEdit) = 0;
        virtual void Exchange(CDataExchange* pDX, bool groupEdit) = 0;
        virtual void Save(Objects objects) const = 0;
        virtual CTriBool State(CWnd*) const { ObjectFieldsDetail::ThrowNoField("CObjectFields::State", m_control); }
        virtual int Index(CWnd*) const { ObjectFieldsDetail::ThrowNoField("CObjectFields::Value", m_control); }

    protected:
        const int m_control;
    };

    // A row whose value is one per object, merged into a common value; it writes a value the user gave.
    template <class Access, class Shown = ValueOf<Access>> class ValueRow : public Row
    {
    public:
        ValueRow(int control, Access access) : Row(control), m_access(access) {}
        void Load(Objects objects, bool) override
        {
            m_taken = false;
            if (objects.empty()) {
                m_value = CCommonValue<Shown>(Shown(), true);
                return;
            }
            m_value.Start(Shown(Get(*objects.front())));
            for (const Object* object : objects.subspan(1))
                m_value.Merge(Shown(Get(*object)));
        }
        void Save(Objects objects) const override
        {
            if (!m_taken || m_value.Differs()) return;
            for (Object* object : objects)
                Accessor::Set(m_access, *object, static_cast<ValueOf<Access>>(m_value.Value()));
        }

    protected:
        using Accessor = ObjectFieldsDetail::Accessor<Object, Access>;
        ValueOf<Access> Get(const Object& object) const { return Accessor::Get(m_access, object); }

        Access m_access;
        CCommonValue<Shown> m_value;
        bool m_taken = false;
    };

    template <class Access> class NumberRow : public ValueRow<Access>
    {
        using T = ValueOf<Access>;

    public:
        NumberRow(int control, CCommonNumberEdit& edit, Access access, NumberRange<T> range)
            : ValueRow<Access>(control, access), m_edit(edit), m_range(range)
        {
        }
        void Exchange(CDataExchange* pDX, bool) override
        {
            if (ObjectFieldsDetail::ExchangeNumber(pDX, this->m_control, m_edit, this->m_value, m_range.minimum,
                                                   m_range.maximum))
                this->m_taken = true;
        }

    private:
        CCommonNumberEdit& m_edit;
        NumberRange<T> m_range;
    };

    template <class Access, bool Combo> class IndexRow : public ValueRow<Access, int>
    {
    public:
        IndexRow(int control, CCommonComboBox* combo, Access access)
            : ValueRow<Access, int>(control, access), m_combo(combo)
        {
        }
        void Exchange(CDataExchange* pDX, bool) override
        {
            const bool taken =
                Combo ? ObjectFieldsDetail::ExchangeComboIndex(pDX, this->m_control, *m_combo, this->m_value)
                      : ObjectFieldsDetail::ExchangeRadio(pDX, this->m_control, this->m_value);
            if (taken) this->m_taken = true;
        }
        int Index(CWnd* window) const override
        {
            const int loaded = this->m_value.Differs() ? -1 : this->m_value.Value();
            return Combo ? ObjectFieldsDetail::ShownComboIndex(window, this->m_control, loaded)
                         : ObjectFieldsDetail::ShownRadio(window, this->m_control, loaded);
        }

    private:
        CCommonComboBox* m_combo;
    };

    template <class Access> class ObjectComboRow : public ValueRow<Access>
    {
    public:
        ObjectComboRow(int control, CCommonGenericObjectComboBoxEx& combo, Access access)
            : ValueRow<Access>(control, access), m_combo(combo)
        {
        }
        void Exchange(CDataExchange* pDX, bool) override
        {
            CGenericObject* shown = this->m_value.Differs() ? nullptr : this->m_value.Value();
            CGenericObject* chosen = ObjectFieldsDetail::ExchangeObjectCombo(pDX, this->m_control, m_combo, shown);
            // An item of another class is no value for the field.
            if (auto* typed = dynamic_cast<ValueOf<Access>>(chosen)) {
                this->m_value.SetFromUser(typed);
                this->m_taken = true;
            }
        }

    private:
        CCommonGenericObjectComboBoxEx& m_combo;
    };

    template <class Access> class TextRow : public ValueRow<Access>
    {
    public:
        TextRow(int control, CEdit& edit, Access access) : ValueRow<Access>(control, access), m_edit(edit) {}
        void Exchange(CDataExchange* pDX, bool) override
        {
            if (ObjectFieldsDetail::ExchangeText(pDX, this->m_control, m_edit, this->m_value)) this->m_taken = true;
        }

    private:
        CEdit& m_edit;
    };

    // The box's state as loaded is kept, so that only a state the user gave is written, and never an
    // indeterminate one.
    template <class Access> class CheckRow : public Row
    {
    public:
        CheckRow(int control, Access access, CIndeterminateCheckbox* box = nullptr)
            : Row(control), m_access(access), m_box(box)
        {
        }
        void Load(Objects objects, bool) override
        {
            m_loaded = objects.empty() ? CTriBool(CTriBool::e_indeterminate) : CTriBool(Get(*objects.front()));
            for (const Object* object : objects.subspan(objects.empty() ? 0 : 1))
                m_loaded.Combine(Get(*object));
            m_state = m_loaded;
            m_clicked = false;
            ObjectFieldsDetail::ShowLoadedCheck(m_box, m_loaded);
        }
        void Exchange(CDataExchange* pDX, bool) override
        {
            if (m_box == nullptr) ObjectFieldsDetail::ExchangeCheck(pDX, this->m_control, m_state);
            // Kept until the next load: showing the page again makes the user's state the box's new baseline.
            else if (ObjectFieldsDetail::ExchangeIndeterminateCheck(pDX, this->m_control, *m_box, m_state))
                m_clicked = true;
        }
        void Save(Objects objects) const override
        {
            const bool definite = m_state == CTriBool::e_false || m_state == CTriBool::e_true;
            const bool given = m_box == nullptr ? !(m_state == m_loaded) : m_clicked;
            if (!definite || !given) return;
            for (Object* object : objects)
                Accessor::Set(m_access, *object, static_cast<bool>(m_state));
        }
        CTriBool State(CWnd* window) const override
        {
            return ObjectFieldsDetail::ShownState(window, this->m_control, m_state);
        }

    private:
        using Accessor = ObjectFieldsDetail::Accessor<Object, Access>;
        bool Get(const Object& object) const { return Accessor::Get(m_access, object); }

        Access m_access;
        CIndeterminateCheckbox* m_box;
        CTriBool m_loaded = false;
        CTriBool m_state = false;
        bool m_clicked = false;
    };

    class NameRow : public Row
    {
    public:
        NameRow(int control, CEdit& edit, const CString& groupText) : Row(control), m_edit(edit), m_groupText(groupText)
        {
        }
        void Load(Objects objects, bool groupEdit) override
        {
            m_taken = false;
            m_name = groupEdit || objects.empty() ? CString() : objects.front()->GetDescription();
        }
        void Exchange(CDataExchange* pDX, bool groupEdit) override
        {
            if (ObjectFieldsDetail::ExchangeName(pDX, this->m_control, m_edit, m_name, groupEdit, m_groupText))
                m_taken = true;
        }
        void Save(Objects objects) const override
        {
            if (m_taken && objects.size() == 1) objects.front()->SetDescription(m_name);
        }

    private:
        CEdit& m_edit;
        CString m_groupText;
        CString m_name;
        bool m_taken = false;
    };

    template <class LoadFunction, class ExchangeFunction, class SaveFunction> class CustomRow : public Row
    {
    public:
        CustomRow(LoadFunction load, ExchangeFunction exchange, SaveFunction save)
            : Row(0), m_load(load), m_exchange(exchange), m_save(save)
        {
        }
        void Load(Objects objects, bool groupEdit) override { m_load(objects, groupEdit); }
        void Exchange(CDataExchange* pDX, bool) override { m_exchange(pDX); }
        void Save(Objects objects) const override { m_save(objects); }

    private:
        LoadFunction m_load;
        ExchangeFunction m_exchange;
        SaveFunction m_save;
    };

    CObjectFields& Add(std::unique_ptr<Row> row)
    {
        m_rows.push_back(std::move(row));
        return *this;
    }
    const Row& Find(int control, const char* function) const
    {
        for (const auto& row : m_rows)
            if (row->Control() == control && control != 0) return *row;
        ObjectFieldsDetail::ThrowNoField(function, control);
    }

    std::vector<std::unique_ptr<Row>> m_rows;
    bool m_groupEdit = false;
    CWnd* m_window = nullptr;
};
