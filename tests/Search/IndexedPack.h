/*
 * Builds a small search index in the pack for tests that derive from it, and gives them an empty
 * folder to copy into. The entries differ in which fields they have and how their type is written,
 * so queries can meet both good and unreadable hits.
 */
#pragma once

#include "FullText/IndexBuilder.h"
#include "Support/SceneTest.h"

/// A pack with a small index, and an empty data folder.
class IndexedPack : public Testing::SceneTest {
protected:
    IndexedPack()
    {
        using namespace FullText::Field;
        using FullText::Field::Content;
        FullText::IndexBuilder builder;
        builder.Add({{ContentTitle, "tyres"},
                     {Content, "oil harms rubber"},
                     {Name, "tyres"},
                     {Title, "Tyres"},
                     {Index, "0"},
                     {Type, "1"}});
        builder.Add({{ContentTitle, "oil"},
                     {Name, "fluids"},
                     {Title, "Oil"},
                     {Holder, "Care"},
                     {Index, "3"},
                     {Type, "ManualBook"}});
        // The type differs from "ManualBook" only in case.
        builder.Add({{Content, "misfiled"}, {Type, "manualbook"}});
        builder.Add({{Content, "untyped"}});
        for (int i = 0; i < 40; ++i) {
            const std::string name = "lamp" + std::to_string(i);
            builder.Add({{Content, "lamp"}, {Name, name}, {Title, name}, {Index, "0"}, {Type, "DashboardDisplay"}});
        }
        builder.WriteSearchData(pack.path().toStdString());
    }

    // Runs before `data` is destroyed, so no worker is still using the folder when it is removed.
    ~IndexedPack() override { loop.WaitForWorkers(); }

    QTemporaryDir data;
};
