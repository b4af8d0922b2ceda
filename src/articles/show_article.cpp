#include "articles/show_article.h"

namespace trv {
namespace {
ArticleOpener& Opener() {
    static ArticleOpener o;
    return o;
}
}  // namespace

void ShowArticle(int article, int anchor) {
    if (Opener()) Opener()(article, anchor);
}

ArticleOpener SetArticleOpener(ArticleOpener opener) {
    ArticleOpener old = std::move(Opener());
    Opener() = std::move(opener);
    return old;
}

}  // namespace trv
