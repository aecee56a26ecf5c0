#pragma once

#include "Content/Model/ContentModel.h"
#include "Shell/Pages/Page.h"

/// Stands in for the content page, and notes what it is opened with.
struct ContentPage : Shell::PageController, Shell::IPageDataController {
    using PageController::Open;
    void Open(const std::shared_ptr<Shell::PageData>& data) override
    {
        model = std::dynamic_pointer_cast<Content::HotspotContentModel>(data);
        opened << model->Content()->ContentTitle();
        Open();
    }
    void Close() override
    {
        PageController::Close();
        model->OnClose();
    }

    std::shared_ptr<Content::HotspotContentModel> model;
    QStringList opened;
};
