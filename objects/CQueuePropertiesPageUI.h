#pragma once
// The queue settings of an object that forms a queue (a queue, or one side of a gate), a section that object pages
// share: the direction the queue grows in, its rigidity, alignment and proximity factors, and whether joining
// entities see the queue. The page names the controls of its own template and forwards its exchange and transfers.

#include "framework/CCommonNumberEdit.h"
#include "framework/CCommonValue.h"
#include "framework/CIndeterminateCheckbox.h"
#include "framework/CTriBool.h"
#include "framework/UIObjectTransferDirection.h"

#include <tuple>
#include <vector>

class CDataExchange;
class CGenericObject;
class CGenericObjectArray;
class CKivSingleGate;

class CQueuePropertiesPageUI
{
public:
    CQueuePropertiesPageUI(int directionId, int alignmentId, int proximityId, int rigidityId, int visibilityId);
    virtual ~CQueuePropertiesPageUI() = default;
    CQueuePropertiesPageUI(const CQueuePropertiesPageUI&) = delete;
    CQueuePropertiesPageUI& operator=(const CQueuePropertiesPageUI&) = delete;

    // Only as part of the page's exchange. Each value that does not differ is checked against its range on every
    // save, touched or not.
    void DoDataExchange(CDataExchange* pDX);
    // Each of the five controls that has a window.
    void EnableControls(bool enable);

    // A value set here that does not differ is written by the next group save, as if the user had typed it.
    void SetGrowthDirection(const CCommonValue<float>& direction);
    void SetRigidity(const CCommonValue<double>& rigidity);
    void SetAlignment(const CCommonValue<double>& alignment);
    void SetProximity(const CCommonValue<double>& proximity);
    // A definite state becomes the box's state without becoming its baseline: a later click counts as a change.
    void SetQueueVisibility(const CTriBool& visibility);

    // One gate side edited alone, as TransSingleObject does; null answers 0.
    int TransObjectData(CKivSingleGate* side, UIObjectTransferDirection direction);
    // Objects edited together: queues or gate sides; elements of other classes are left alone. A null array answers
    // 0; a group save writes only what the user changed and the objects now share.
    int TransObjectArrayData(CGenericObjectArray* objects, UIObjectTransferDirection direction);

protected:
    // One object edited alone: a save writes every value that does not differ, and the visibility always (an
    // indeterminate box as false). A null object or one of another class answers 0 and changes nothing.
    int TransSingleObject(CGenericObject* object, UIObjectTransferDirection direction);

private:
    // The five settings as an object holds them.
    struct Settings
    {
        float direction = 0.0f;
        double rigidity = 0.0;
        double alignment = 0.0;
        double proximity = 0.0;
        bool visible = false;
    };
    // One number of the section: its control, its edit, its value and where it sits in Settings.
    template <class T> struct NumberField
    {
        int id;
        CCommonNumberEdit& edit;
        CCommonValue<T>& value;
        bool& prefilled;
        T minimum;
        T maximum;
        T Settings::*setting;
    };

    // The four numbers in exchange order, declared once for loading, exchanging and saving.
    std::tuple<NumberField<float>, NumberField<double>, NumberField<double>, NumberField<double>> Numbers();
    void Load(const std::vector<Settings>& objects);
    // groupEdit: only what the user changed (or a setter gave) is written, and the visibility only when clicked.
    void Save(const std::vector<CGenericObject*>& objects, bool groupEdit);
    template <class T> void Prefill(NumberField<T> field, const CCommonValue<T>& value);
    // The settings of a queue or a gate side; false, reading or writing nothing, for another object.
    static bool Read(const CGenericObject* object, Settings& settings);
    static bool Write(CGenericObject* object, const Settings& settings);

    CCommonNumberEdit m_directionEdit;
    CCommonNumberEdit m_alignmentEdit;
    CCommonNumberEdit m_proximityEdit;
    CCommonNumberEdit m_rigidityEdit;
    CCommonValue<float> m_direction;
    CCommonValue<double> m_rigidity;
    CCommonValue<double> m_alignment;
    CCommonValue<double> m_proximity;
    CIndeterminateCheckbox m_visibilityBox;
    CTriBool m_visibility;
    const int m_directionId;
    const int m_alignmentId;
    const int m_proximityId;
    const int m_rigidityId;
    const int m_visibilityId;
    // Set by the setters, so that showing the value does not clear the edit's changed mark; cleared by a load.
    bool m_directionPrefilled = false;
    bool m_rigidityPrefilled = false;
    bool m_alignmentPrefilled = false;
    bool m_proximityPrefilled = false;
};
