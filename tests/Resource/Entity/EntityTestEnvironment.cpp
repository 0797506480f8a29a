#include "EntityTestSupport.h"

#include "Job/JobPool.h"

namespace qv::test {

void EntityEnvironment::SetUp()
{
    gfx::Director* director = gfx::Director::getInstance();
    director->setServices(gfx::Services::create(TestFolders::get().resourceRoot(), TestFolders::get().writable()));
    RegistryPool::getPointer();
    SubjectInfoPool::getPointer();
    ResourcePool::addSubjectInfoMakers();
    SubjectInfoPool::getPointer()->createRegistry();
    if (withJobs) {
        JobPool::getPointer();
    }
    ResourcePool::getPointer()->setResourceFolders(TestFolders::get().resourceFolders());
    scene = TestScenePool::create();
}

void EntityEnvironment::TearDown()
{
    // Whatever the tests made and nothing kept goes with one more frame, before the registry
    // ends what is still registered.
    stepFrame();
    scene->dropReference();
    scene = nullptr;
    if (withJobs) {
        JobPool::destroyPointer();
    }
    ResourcePool::destroyPointer();
    SubjectInfoPool::destroyPointer();
    RegistryPool::destroyPointer();
    gfx::Director::destroyInstance();
}

} // namespace qv::test
